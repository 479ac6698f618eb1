"""The configuration that the client ships with: the local server's ids, the game's own accounts, no hot update."""
from builder.catalogue import raw

SETTINGS = {
    "IP": "127.0.0.1",
    "CHANNEL_CODE": "ACCBRENNIK",
    "ACCOUNT_CENTER_ID": 1000,
    "IPD_SERVER_ID": 1001,
    "SOCKET_MODULEID": 257,
    "OPEN_UPDATE": "false",
    "UPDATE_SITE": "",
    "UPDATE_ROOT": "",
}


def lines():
    return "".join(f"{key}={value}\n" for key, value in SETTINGS.items()).encode()


CATALOGUE = [raw("version/conf", lines)]
