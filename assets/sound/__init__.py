"""Music and cues: a recipe lists events (notes, noises, tones), and the studio renders them to Ogg Vorbis."""
