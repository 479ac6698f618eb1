"""The battle's own tables, which the client reads from the package."""

import json

from builder.catalogue import raw
from builder.tables import data


def table(name):
    return json.dumps(data(name), ensure_ascii=False).encode()


CATALOGUE = [raw("config/skill_looks.json", table, "skill_looks"), raw("config/figure_sounds.json", table, "figure_sounds")]
