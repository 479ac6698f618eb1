/*
 * Pins down the wire format that the fields functions describe, using small records that cover
 * scalars, lists, blobs and optional parts. The fixture checks a record in both directions against
 * literal bytes, and cuts it at each shorter length to see it refused. Further tests feed hostile
 * counts, scrambled bytes, leftovers and oversized values. Refused or partly read input has to
 * leave a matching fault in the log, while a value that cannot be written throws WireError.
 */
#include <map>
#include <random>

#include <gtest/gtest.h>

#include "core/runtime.h"
#include "protocol/message.h"
#include "support/hex.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace velmoran {
namespace {

enum class Kind : int8_t { Plain = 0, Named = 1, Unknown = 9 };

// The order inside fields is the order on the wire, and the same function serves reading and
// writing. narrowed is an int in memory but one byte when sent. text has a length of four bytes,
// utfText one of two.
struct Scalars {
    int8_t byte = 0;
    uint8_t unsignedByte = 0;
    int16_t small = 0;
    int32_t number = 0;
    int64_t large = 0;
    float real = 0;
    bool truth = false;
    Kind kind{};
    int narrowed = 0;
    std::string text, utfText;
    Bytes bytes;

    bool operator==(const Scalars&) const = default;
    void fields(auto& io) {
        io(byte, unsignedByte, small, number, large, real, truth, kind, as<int8_t>(narrowed), text, utf(utfText),
           bytes);
    }
};

struct Entry {
    Kind kind{};
    std::string name;

    bool operator==(const Entry&) const = default;
    void fields(auto& io) {
        io(kind);
        // The name is on the wire for Named alone. When reading, this tests the kind that the line
        // above has just read, so the two calls cannot be merged or swapped.
        if (kind == Kind::Named) io(utf(name));
    }
};

struct Lists {
    std::vector<int16_t> shorts;
    std::vector<bool> truths;
    std::vector<std::string> texts, utfTexts;
    std::vector<Entry> inPlace, inBlobs, toTheEnd;
    std::map<int8_t, int32_t> attributes;
    std::array<int16_t, 2> two{};
    int8_t count = 0;
    std::vector<int> counted;

    bool operator==(const Lists&) const = default;
    void fields(auto& io) {
        // The template arguments set the width of a count, and lists without one use two bytes.
        // The blob around toTheEnd gives a length in bytes, not a number of entries; two has no
        // count at all. count has to come before counted, whose size it supplies.
        io(shorts, truths, texts, list<int8_t>(utfTexts, utf), list<int32_t>(inPlace), blobs<int16_t>(inBlobs),
           blob(untilEnd(toTheEnd)), list<int8_t>(attributes), two, count, fixed(counted, count, as<int8_t>));
    }
};

struct Options {
    std::optional<Entry> inBlob, behindFlag;
    std::optional<int32_t> ending;

    bool operator==(const Options&) const = default;
    void fields(auto& io) {
        // ending has no flag of its own: it is there if bytes remain, which is why it has to come
        // last.
        io(optionalBlob(inBlob), flagged(behindFlag), unused<int16_t>(), utf(unused<std::string>()), tail(ending, 4));
    }
};

struct Present {
    std::vector<Entry> entries;

    bool operator==(const Present&) const = default;
    void fields(auto& io) { io(presentBlobs<int8_t>(entries)); }
};

struct Entries {
    std::vector<Entry> entries;

    void fields(auto& io) { io(blobs<int32_t>(entries)); }
};

class Fields : public testing::Test {
protected:
    // Both directions are compared with literal bytes, since a mistake shared by reader and writer
    // would cancel out in a plain round trip.
    template <class T>
    void expectLayout(const T& record, std::string_view bytes) {
        EXPECT_EQ(encode(record), hex(bytes));
        EXPECT_EQ(decode<T>(hex(bytes), "record"), record);
    }

    // Suits records whose fields are all required. Options would not pass: cut just before its
    // ending, it is still a whole record.
    template <class T>
    void expectEveryCutIsMalformed(const T& record) {
        const Bytes whole = encode(record);
        for (size_t size = 0; size < whole.size(); ++size) {
            EXPECT_FALSE(decode<T>(ByteView(whole).first(size), "record")) << size;
            EXPECT_EQ(log.takeFaults("record is malformed"), 1);
        }
    }

    const Entry plain{Kind::Plain};
    const Entry named{Kind::Named, "a"};
    LogWatch log;
};

TEST_F(Fields, Scalars) {
    const Scalars record{-1, 200, -2, 0x01020304, -0x100000000, 1.5f, true, Kind::Named, -3, "天", "ab", {0, 255}};
    expectLayout(record,
                 "ff c8 fffe 01020304 ffffffff00000000 3fc00000 01 01 fd 00000003 '天' 0002 'ab' 00000002 00ff");
    expectEveryCutIsMalformed(record);
}

TEST_F(Fields, Lists) {
    // For toTheEnd the named entry takes 1 + 2 + 1 = 4 bytes and the plain one 1, hence the length
    // 00000005 in the layout below.
    const Lists record{{1, -1},        {true, false}, {"x"},  {"y"}, {plain, named}, {named},
                       {named, plain}, {{30, 7}},     {5, 6}, 2,     {8, 9}};
    expectLayout(record, R"(
        0002 0001 ffff   0002 01 00   0001 00000001 'x'   01 0001 'y'
        00000002 00 01 0001 'a'
        0001 00000004 01 0001 'a'
        00000005 01 0001 'a' 00
        01 1e 00000007   0005 0006   02 08 09)");
    expectEveryCutIsMalformed(record);
}

TEST_F(Fields, OptionalParts) {
    expectLayout(Options{}, "00000000 00 0000 0000");
    expectLayout(Options{plain, named, 7}, "00000001 00  01 01 0001 'a'  0000 0000  00000007");
    // After flag 2 the next bytes, 1234 and 0001 'z', are read as the two unused fields, and their
    // values are dropped.
    EXPECT_EQ(decode<Options>(hex("00000000 02 1234 0001 'z'"), "record"), Options{}) << "only flag 1 brings a record";
    // A list of blobs that may be empty passes the empty ones over.
    EXPECT_EQ(decode<Present>(hex("03 00000000 00000001 00 00000000"), "record"), Present{{plain}});
    expectLayout(Present{{named}}, "01 00000004 01 0001 'a'");
}

TEST_F(Fields, NoCountOrLengthIsTrusted) {
    // Each row starts with the four-byte count of entries; where more follows, the next four bytes
    // are the length of the first blob.
    for (const char* bytes : {
             "7fffffff 00000001 00",          // more entries than bytes
             "ffffffff",                      // a negative count
             "00000001 ffffffff 00",          // a blob longer than the message
             "00000001 00000000",             // an empty blob where a record is due
             "00000001 00000001 01 0001 61",  // a record that runs out of its blob
         }) {
        EXPECT_FALSE(decode<Entries>(hex(bytes), "record")) << bytes;
        EXPECT_EQ(log.takeFaults("malformed"), 1);
    }
}

// Whatever the bytes, a read gives a whole record or none, and what it gives can be written and read back alike.
TEST_F(Fields, ScrambledBytesAreReadWholeOrNotAtAll) {
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(7);
    const auto scramble = [&]<class T>(const T& record) {
        for (int round = 0; round < 2000; ++round) {
            Bytes bytes = encode(record);
            for (int flips = 1 + round % 4; flips > 0; --flips) bytes[random() % bytes.size()] = random();
            // The new size runs from 0 to one more than the old, so a round may cut the message,
            // keep its length or add a zero byte.
            bytes.resize(random() % (bytes.size() + 2));
            const auto read = decode<T>(bytes, "record");
            if (read) {
                // Encodings are compared instead of records because scrambled bytes can make the
                // float a NaN, which does not equal itself.
                EXPECT_EQ(encode(decode<T>(encode(*read), "again").value()), encode(*read));
            }
            log.takeFaults("record");
        }
    };
    scramble(Scalars{-1, 200, -2, 3, -4, 1.5f, true, Kind::Named, -3, "天", "ab", {0, 255}});
    scramble(Lists{{1}, {true}, {"x"}, {"y"}, {named}, {named, plain}, {named}, {{30, 7}}, {5, 6}, 2, {8, 9}});
    scramble(Options{plain, named, 7});
}

TEST_F(Fields, UnreadBytesAreReportedUnlessSkippedOnPurpose) {
    // In the first row ee follows the blob; in the second the blob's length of 2 takes it in.
    // Either way the record is kept and one fault is logged.
    for (const char* bytes : {"00000001 00000001 00 ee", "00000001 00000002 00 ee"}) {
        EXPECT_EQ(decode<Entries>(hex(bytes), "record")->entries, std::vector{plain});
        EXPECT_EQ(log.takeFaults("1 bytes are left"), 1);
    }

    const Bytes bytes = hex("00000003 09 eeee 2a");
    ByteStream in(bytes);
    // skipRest stops at the end of the blob: it drops the two ee bytes and leaves 2a, which is 42,
    // for the next read.
    in(blob(unused<Kind>(), skipRest()));
    EXPECT_EQ(in.read<int8_t>(), 42);
    EXPECT_EQ(in.unreadSize(), 0u);
}

/// A record that keeps none of its fields.
struct Placeholder {
    void fields(auto& io) { io(unused<int32_t>()); }
};

TEST_F(Fields, ARecordThatKeepsNothingStillReadsAndWritesItsFields) {
    EXPECT_EQ(encode(Placeholder{}), hex("00000000"));
    EXPECT_TRUE(decode<Placeholder>(hex("00000007"), "record"));
    EXPECT_FALSE(decode<Placeholder>(hex("0000"), "record"));
    EXPECT_EQ(log.takeFaults("record is malformed"), 1);
    EXPECT_TRUE(decode<Unread<Protocol::TOWER_OpenResponse>>(hex("00000007 0001 'a'"), "record"));
}

TEST_F(Fields, InvalidUtf8IsReplaced) {
    EXPECT_EQ(decode<Entry>(hex("01 0003 'a' ff 'b'"), "record")->name, "a\uFFFDb");
}

TEST_F(Fields, WhatDoesNotFitIsNeverCutShort) {
    // The first three values are one past their limit: 127 for a signed byte, 65535 for a two-byte
    // length, 127 for a one-byte count. The last claims one entry while the list is empty.
    EXPECT_THROW(encode(Scalars{.narrowed = 128}), WireError);
    EXPECT_THROW(encode(Scalars{.utfText = std::string(65536, 'x')}), WireError);
    EXPECT_THROW(encode(Lists{.utfTexts = std::vector<std::string>(128)}), WireError);
    EXPECT_THROW(encode(Lists{.count = 1}), WireError);
}

TEST_F(Fields, ARecordIsReadFromAFileOfTheGame) {
    const TempFolder folder;
    const Runtime run(folder.path(), folder.path());
    // The explicit length of 4 is needed because the second byte is zero, where a plain C string
    // would end.
    ASSERT_TRUE(writeFileAtomically(folder / "entry.info", std::string_view("\1\0\1a", 4)));
    EXPECT_EQ(decodeFile<Entry>("entry.info"), named);
    EXPECT_FALSE(decodeFile<Entry>("other.info"));
    EXPECT_EQ(log.takeFaults("other.info is missing"), 1);
}

}  // namespace
}  // namespace velmoran
