#!/usr/bin/env python3
"""Fills a running vendoria-server with stores, and checks its file after the load.

  server_load.py seed PORT STORES PLAYERS REQUESTS_FILE
      signs STORES players up, each with a friend name and a store row of the game; the first
      PLAYERS of them also make friends in a ring. Writes, for each of these players, the paths of
      his login, his friend list and the ranking, as the game asks for them, to REQUESTS_FILE.
  server_load.py logins DATABASE
      prints the logins that the file counts.
  server_load.py check DATABASE LOGINS_BEFORE ACKNOWLEDGED
      fails unless every acknowledged login is counted in the file and the file is sound.

The requests are scrambled as the game's client scrambles them.
"""

import base64
import concurrent.futures
import hashlib
import http.client
import sqlite3
import struct
import sys
import threading
import urllib.parse

QUERY_KEY = b"\x5a\x3c\x96"  # the program's own, the server's default
GAME_PATH = "/android/gm138/cgi/"
GAME = "138"
RANKING_COLUMNS = "friendid,number,v0,t_user.name,s0"
RANKING_WHERE = "pid=138,ban=0,is_alive=1"
RANKING_TOP = "10"
SEEDING_THREADS = 8

local = threading.local()


def scrambled_query(params):
    plain = "&".join(f"{key}={urllib.parse.quote(value, safe='')}" for key, value in
                     sorted(params.items())).encode()
    mixed = bytes(byte ^ QUERY_KEY[i % len(QUERY_KEY)] for i, byte in enumerate(plain))
    encoded = base64.b64encode(mixed).decode()
    digest = hashlib.md5(encoded.encode()).hexdigest()
    return f"_1={urllib.parse.quote(encoded, safe='')}&_2={digest}"


def game_path(endpoint, params):
    return GAME_PATH + endpoint + "?" + scrambled_query(params)


def ask(port, path, body=None):
    if getattr(local, "connection", None) is None:
        local.connection = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
    connection = local.connection
    connection.request("POST" if body is not None else "GET", path, body=body)
    reply = connection.getresponse().read()
    if not reply.startswith(b"OK"):
        raise RuntimeError(f"{path.split('?')[0]} was refused: {reply[:80]!r}")
    return reply[3:]


def int32(value):
    return struct.pack(">i", value)


def block(data):
    return int32(len(data)) + data


def store_row(user_id, friend_id, index):
    """A store's row as the game writes it: its visitors, its name and that it is alive."""
    visitors = str((index * 7919) % 1_000_000).encode()
    name = f"'Store {index}'".encode()
    columns = [(b"v0", visitors), (b"s0", name), (b"is_alive", b"1")]
    record = int32(user_id) + int32(friend_id) + int32(0) + int32(len(columns))
    for column, value in columns:
        record += block(column) + block(value)
    return int32(1) + record


def sign_up(port, index):
    lines = ask(port, game_path("login.php", {})).decode().split("\n")
    user_id, friend_id = lines[2], lines[3]
    ask(port, game_path("friend/regist_friend.php",
                        {"userid": user_id, "name": f"Player{index}", "m": "30"}))
    ask(port, game_path("gamedata.php", {"userid": user_id, "mode": "set", "pid": GAME}),
        store_row(int(user_id), int(friend_id), index))
    return user_id, friend_id


def befriend(port, players, index):
    applicant, target = players[index], players[(index + 1) % len(players)]
    ask(port, game_path("friend/friend_apply.php",
                        {"userid": applicant[0], "friendid": target[1]}))
    ask(port, game_path("friend/friend_approve.php",
                        {"userid": target[0], "friendid": applicant[1]}))


def seed(port, stores, players, requests_file):
    with concurrent.futures.ThreadPoolExecutor(SEEDING_THREADS) as pool:
        signed = list(pool.map(lambda index: sign_up(port, index), range(stores)))
        loaded = signed[:players]
        list(pool.map(lambda index: befriend(port, loaded, index), range(0, players, 2)))
    with open(requests_file, "w") as out:
        for user_id, friend_id in loaded:
            out.write(game_path("login.php", {"userid": user_id}) + "\n")
            out.write(game_path("friend/friend_get.php", {"userid": user_id}) + "\n")
            out.write(game_path("gamedata.php", {
                "userid": user_id, "mode": "rank", "friendid": friend_id, "get": RANKING_COLUMNS,
                "where": RANKING_WHERE, "column": "v0", "top": RANKING_TOP, "self": "1",
                "order": "DESC"}) + "\n")


def logins(database):
    with sqlite3.connect(database) as db:
        return db.execute("SELECT TOTAL(logins) FROM users").fetchone()[0]


def check(database, before, acknowledged):
    counted = logins(database) - before
    with sqlite3.connect(database) as db:
        sound = db.execute("PRAGMA integrity_check").fetchone()[0]
    print(f"after kill -9: {int(counted)} logins counted, {acknowledged} acknowledged, "
          f"integrity {sound}")
    if counted < acknowledged or sound != "ok":
        sys.exit("an acknowledged write is missing or the file is damaged")


def main(arguments):
    command = arguments[0]
    if command == "seed":
        seed(int(arguments[1]), int(arguments[2]), int(arguments[3]), arguments[4])
    elif command == "logins":
        print(int(logins(arguments[1])))
    elif command == "check":
        check(arguments[1], float(arguments[2]), int(arguments[3]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
