#!/usr/bin/env python3
"""Writes the hand-made seed files of tests/fuzz/corpus/: small files laid out as the game writes
or reads them, with made-up contents. Run from anywhere; the files it writes are kept in git, and
a run writes the same bytes again."""
import json
import pathlib
import sqlite3
import struct

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def high_scores():
    # The table a first start writes: ten rows named 佚名 at level 1, best first.
    scores = [1182, 1148, 856, 795, 615, 546, 330, 326, 317, 290]
    row = lambda name, score, level: name.ljust(16, b"\0") + struct.pack("<ii", score, level) + bytes(68)
    built_in = b"".join(row("佚名".encode("gbk"), score, 1) for score in scores)
    write("high_scores", "built_in.dat", built_in)
    write("high_scores", "one_row.dat", row("墨客".encode("gbk"), 2400, 3))
    write("high_scores", "long_name.dat", row(b"ABCDEFGHIJKLMN", 5, 2) + row(b"x", 9, 3))
    # The name limit falls inside a double-byte character.
    write("high_scores", "name_cut_in_character.dat", row(b"ABCDEFGHIJK\xb6\x4dN", 5, 0))
    # Files that cannot be a table, which the game moves aside.
    write("high_scores", "level_seven.dat", row(b"x", 9, 7))
    write("high_scores", "not_gbk_name.dat", row(b"\xff\xfe", 9, 1))
    write("high_scores", "cut_row.dat", row(b"cut", 9, 1)[:50])


def idiom_table():
    # Made-up records, laid out as the table's 158-byte records: two idioms of the same characters
    # in two orders, one twice, pinyin with leftovers after its NUL.
    records = [
        ("一二三四", "yī èr sān sì", "数字"),
        ("甲乙丙丁", "jiǎ yǐ bǐng dīng", "天干"),
        ("四三二一", "sì sān èr yī", "倒数"),
        ("东南西北", "dōng nán xī běi", "方向"),
        ("甲乙丙丁", "jiǎ yǐ bǐng dīng", "重复"),
    ]
    table = b""
    for idiom, pinyin, explanation in records:
        table += idiom.encode("gbk") + b"\0"
        table += (pinyin.encode("gbk") + b"\0xx").ljust(28, b"\0")
        table += explanation.encode("gbk").ljust(121, b"\0")
    write("idiom_table", "five_records.bin", table)
    write("idiom_table", "one_record_cut.bin", table[:158 + 40])


def midi_chunk(name, data):
    return name + struct.pack(">I", len(data)) + data


def midi():
    header = lambda fmt, tracks: midi_chunk(b"MThd", struct.pack(">HHH", fmt, tracks, 96))
    end = b"\x00\xff\x2f\x00"
    conductor = b"\x00\xff\x51\x03\x07\xa1\x20" + end
    # Program changes on two channels, running status, a system-exclusive event, a bank select.
    melody = (b"\x00\xc0\x49\x00\xb1\x00\x01\x00\xc1\x28\x00\x90\x3c\x40\x30\x3e\x40"
              b"\x30\x80\x3c\x00\x00\xf0\x03\x7e\x7f\xf7\x00\xc9\x00\x60\x89\x24\x00" + end)
    write("midi", "two_tracks.mid", header(1, 2) + midi_chunk(b"MTrk", conductor) + midi_chunk(b"MTrk", melody))
    write("midi", "one_track.mid", header(0, 1) + midi_chunk(b"MTrk", melody))
    # A chunk of another name between the tracks, which every reader must step over.
    write("midi", "foreign_chunk.mid",
          header(1, 2) + midi_chunk(b"MTrk", conductor) + midi_chunk(b"XFih", b"\x01\x02") + midi_chunk(b"MTrk", melody))
    # A chunk with an all-zero name and a negative length, which hung FluidSynth's reader.
    write("midi", "negative_length.mid", bytes.fromhex("4d546864 00000006 0001 0001 0002 00000000 fffffff8".replace(" ", "")))
    write("midi", "negative_length_4.mid", bytes.fromhex("4d546864 00000006 0001 0001 0002 00000000 fffffffc".replace(" ", "")))


def riff(name, data):
    return name + struct.pack("<I", len(data)) + data


def soundfont():
    info = b"INFO" + riff(b"ifil", struct.pack("<HH", 2, 1)) + riff(b"isng", b"EMU8000\0") + riff(b"INAM", b"Seed font\0")
    samples = b"".join(struct.pack("<h", (i * 997) % 8000 - 4000) for i in range(100)) + bytes(92)
    sdta = b"sdta" + riff(b"smpl", samples)
    preset = lambda name, program, bank, bag: name.ljust(20, b"\0") + struct.pack("<HHHIII", program, bank, bag, 0, 0, 0)
    phdr = preset(b"Piano", 0, 0, 0) + preset(b"Flute", 73, 0, 1) + preset(b"Drums", 0, 128, 2) + preset(b"EOP", 0, 0, 3)
    pbag = b"".join(struct.pack("<HH", generator, 0) for generator in (0, 1, 2, 3))
    pgen = b"".join(struct.pack("<HH", 41, instrument) for instrument in (0, 1, 2)) + bytes(4)
    instrument = lambda name, bag: name.ljust(20, b"\0") + struct.pack("<H", bag)
    inst = instrument(b"PianoI", 0) + instrument(b"FluteI", 1) + instrument(b"DrumI", 2) + instrument(b"EOI", 3)
    ibag = b"".join(struct.pack("<HH", generator, 0) for generator in (0, 2, 3, 4))
    igen = struct.pack("<HH", 43, 0x7F00) + b"".join(struct.pack("<HH", 53, sample) for sample in (0, 0, 1)) + bytes(4)
    sample = lambda name, start, end: name.ljust(20, b"\0") + struct.pack("<IIIIIBbHH", start, end, start + 8, end - 8, 22050, 60, 0, 0, 1)
    shdr = sample(b"S1", 0, 40) + sample(b"S2", 50, 90) + bytes(46)
    pdta = b"pdta" + b"".join(riff(name, data) for name, data in (
        (b"phdr", phdr), (b"pbag", pbag), (b"pmod", bytes(10)), (b"pgen", pgen), (b"inst", inst),
        (b"ibag", ibag), (b"imod", bytes(10)), (b"igen", igen), (b"shdr", shdr)))
    font = riff(b"RIFF", b"sfbk" + riff(b"LIST", info) + riff(b"LIST", sdta) + riff(b"LIST", pdta))
    # The first byte chooses the programs: program 0 and 11; 73 and 52; every program.
    for choice, name in ((0x00, "piano.sf2"), (0x49, "flute.sf2"), (0xFF, "all.sf2")):
        write("soundfont", name, bytes([choice]) + font)


def profile():
    write("profile", "as_written.ini", b"[JadeInkBoard]\nsound=1\nmusic=0\nlevel=2\n")
    # As the game writes the five options: a first start's file, and an older three-key profile with
    # CRLF lines and a section after the game's, whose save put the two new keys at the end of the
    # game's section with the writer's own line feeds.
    write("profile", "five_keys.ini", b"[JadeInkBoard]\nsound=1\nmusic=0\nlevel=2\ndealdue=0\nresume=1\n")
    write("profile", "new_keys_added.ini",
          b"; mine\r\n[JadeInkBoard]\r\nlevel=3\r\nsound=0\r\nmusic=1\r\ndealdue=1\nresume=0\n[Other]\r\nresume=7\r\n")
    write("profile", "other_sections.ini", b"\xef\xbb\xbf; mine\r\n[Other]\r\nsound=9\r\n[JadeInkBoard]\r\nsound = 0\r\nlevel=3")
    # Hand edits on which another INI reader and the writer once disagreed.
    write("profile", "unclosed_quote.ini", b'[Other]\nnote="open\n[JadeInkBoard]\nsound=0\nmusic=0\nlevel=3\n')
    write("profile", "backslash_end.ini", b"[Other]\npath=C:\\\n[JadeInkBoard]\nsound=0\n")
    write("profile", "header_comment.ini", b"[Other] ; note\nsound=1\n[Other\n[JadeInkBoard]\nmusic=0\n")
    write("profile", "lone_cr.ini", b"k=v\r[JadeInkBoard]\nsound=0\n")
    write("profile", "second_sections.ini",
          b"[JadeInkBoard]\nlevel=3\n[JadeInkBoard ]\nlevel=1\n[JadeInk%42oard]\nlevel=1\n\\vsound=0\n\xef\xbb\xbfmusic=0\n")


def sqlite_seed(target, name, script, insert, rows, closing=""):
    # A new database file: the script, the rows through the insert statement, then the closing script.
    path = CORPUS / target / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.unlink(missing_ok=True)
    with sqlite3.connect(path) as database:
        database.executescript(script)
        database.executemany(insert, rows)
        database.executescript(closing)
    database.close()


def notebook():
    # A notebook with the game's schema and three made-up entries; the fuzz target reads the same
    # bytes as tab-separated entries too.
    sqlite_seed(
        "notebook", "three_entries.sqlite",
        "CREATE TABLE idioms (idiom TEXT PRIMARY KEY NOT NULL, pinyin TEXT NOT NULL, explanation TEXT NOT NULL,"
        " times INTEGER NOT NULL, first_cleared INTEGER NOT NULL, last_cleared INTEGER NOT NULL,"
        " best_level INTEGER NOT NULL) WITHOUT ROWID",
        "INSERT INTO idioms VALUES (?, ?, ?, ?, ?, ?, ?)", [
            ("一二三四", "yī èr sān sì", "数字", 3, 1765000000000, 1765600000000, 2),
            ("甲乙丙丁", "jiǎ yǐ bǐng dīng", "天干\t\"引号\"", 1, 1765100000000, 1765100000000, 1),
            ("绿女旅吕", "lǜ nǚ lǚ lǚ", "ü 的拼法", 7, 1765200000000, 1765700000000, 3),
        ],
        closing="PRAGMA user_version=1")
    # The same notebook at version 2 (review cards, nothing yet of dealing), which the game upgrades.
    sqlite_seed(
        "notebook", "version2.sqlite",
        "CREATE TABLE idioms (idiom TEXT PRIMARY KEY NOT NULL, pinyin TEXT NOT NULL, explanation TEXT NOT NULL,"
        " times INTEGER NOT NULL, first_cleared INTEGER NOT NULL, last_cleared INTEGER NOT NULL,"
        " best_level INTEGER NOT NULL, state INTEGER NOT NULL DEFAULT 0, stability REAL NOT NULL DEFAULT 0,"
        " difficulty REAL NOT NULL DEFAULT 0, due INTEGER NOT NULL DEFAULT 0, reps INTEGER NOT NULL DEFAULT 0,"
        " lapses INTEGER NOT NULL DEFAULT 0, last_review INTEGER) WITHOUT ROWID;"
        "CREATE INDEX idioms_due ON idioms (due);"
        "CREATE TABLE reviews (id INTEGER PRIMARY KEY, idiom TEXT NOT NULL, time INTEGER NOT NULL,"
        " grade INTEGER NOT NULL, elapsed_days INTEGER NOT NULL, scheduled_days INTEGER NOT NULL);"
        "CREATE INDEX reviews_idiom ON reviews (idiom, time);"
        "CREATE INDEX reviews_time ON reviews (time);"
        "PRAGMA user_version=2;",
        "INSERT INTO idioms (idiom, pinyin, explanation, times, first_cleared, last_cleared, best_level, due)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?)", [
            ("一二三四", "yī èr sān sì", "数字", 3, 1765000000000, 1765600000000, 2, 1765600000000),
            ("甲乙丙丁", "jiǎ yǐ bǐng dīng", "天干", 1, 1765100000000, 1765100000000, 1, 1765900000000),
        ])
    # A damaged notebook of this version whose table lost its key and holds one idiom twice, the
    # copies told apart only by their pinyin and explanation; the commands read it as it is.
    sqlite_seed(
        "notebook", "idiom_twice.sqlite",
        "CREATE TABLE idioms (idiom TEXT, pinyin TEXT, explanation TEXT, times INTEGER, first_cleared INTEGER,"
        " last_cleared INTEGER, best_level INTEGER, state INTEGER, stability REAL, difficulty REAL, due INTEGER,"
        " reps INTEGER, lapses INTEGER, last_review INTEGER, last_dealt INTEGER);"
        "CREATE TABLE reviews (id INTEGER PRIMARY KEY, idiom TEXT, time INTEGER, grade INTEGER,"
        " elapsed_days INTEGER, scheduled_days INTEGER);"
        "PRAGMA user_version=3;",
        "INSERT INTO idioms VALUES (?, ?, ?, 1, 5, 5, 1, 0, 0, 0, 5, 0, 0, NULL, NULL)", [
            ("一二三四", "yi er san si", "数字"),
            ("一二三四", "yī èr sān sì", "数字"),
            ("一二三四", "yī èr sān sì", "另一"),
        ])
    write("notebook", "entries.tsv",
          "一二三四\tyī èr sān sì\t数字\t3\t1\t2\t1\n甲乙丙丁\tJiǎ Yǐ\t\"天干\"\n绿女\tlǜ nǚ\t<b>&</b>\n".encode())


def saved_game():
    # Games as the game keeps them, over the fuzz target's made-up idioms (records 0 to 4:
    # 一二三四, 甲乙丙丁, 四三二一, 东南西北, 春夏秋冬).
    # Origins, where given, are the optional fields the game writes since beads carry them: per
    # board row a list of nine, per pool character one, each [record, position] or null.
    def game(rows, colours, targets, pool, pool_colours, board_origins=None, pool_origins=None, **counters):
        board = {"Characters": rows, "Colours": colours}
        character_pool = {"Characters": pool, "Colours": pool_colours}
        if board_origins is not None:
            board["Origins"] = board_origins
        if pool_origins is not None:
            character_pool["Origins"] = pool_origins
        text = {"Format": 1, "Board": board,
                "TargetList": [{"Idiom": idiom, "Record": record, "Colour": colour}
                               for idiom, record, colour in targets],
                "CharacterPool": character_pool,
                "PoolCapacity": 8, "PoolAtLevelChange": 8, "NextColour": 5, "Score": 120, "ChainScore": 20,
                "BonusMark": 0, "BonusCount": 3, "Level": 2, "Random": "853c49e6748fea9b"}
        text.update(counters)
        return (json.dumps(text, ensure_ascii=False, indent=2) + "\n").encode()

    empty = ["........."] * 9
    no_colours = ["000000000"] * 9
    under_way_board = (["..一二.....", "........甲", ".........", "....东南...", ".........", ".........",
                        ".........", "四........", "........."],
                       ["001100000", "000000002", "000000000", "000044000", "000000000", "000000000",
                        "000000000", "300000000", "000000000"])
    under_way_list = ([("一二三四", 0, 1), ("甲乙丙丁", 1, 2), ("东南西北", 3, 4)], "三四乙丙丁西北", "1122244")
    under_way = game(*under_way_board, *under_way_list)
    write("saved_game", "under_way.json", under_way)
    # The same game with its beads' origins: most fitting, one unknown (the board's 四) and one
    # naming another character (the pool's 丁 as 一), which the reader forgets and fills in.
    origin_rows = [[None] * 9 for _ in range(9)]
    origin_rows[0][2:4] = [[0, 0], [0, 1]]
    origin_rows[1][8] = [1, 0]
    origin_rows[3][4:6] = [[3, 0], [3, 1]]
    write("saved_game", "with_origins.json",
          game(*under_way_board, *under_way_list, board_origins=origin_rows,
               pool_origins=[[0, 2], [0, 3], [1, 1], [1, 2], [0, 0], [3, 2], [3, 3]]))
    write("saved_game", "cut_short.json", under_way[:len(under_way) // 2])
    write("saved_game", "full_board.json",
          game(["春夏秋冬春夏秋冬春"] * 9, ["123456712"] * 9, [("春夏秋冬", 4, 7)], "春夏秋冬", "7777",
               Score=0, BonusCount=0))
    write("saved_game", "level_raised.json",
          game(empty, no_colours, [("四三二一", 2, 6)], "四三二一", "6666", PoolCapacity=12, PoolAtLevelChange=4,
               Level=3, NextColour=7))


def speech_wav():
    # espeak-ng's stream: mono 16-bit PCM at 22050 Hz, its sizes left at their streamed maximum.
    fmt = riff(b"fmt ", struct.pack("<HHIIHH", 1, 1, 22050, 44100, 2, 16))
    samples = bytes(range(16)) * 4
    write("speech_wav", "streamed.wav", b"RIFF" + struct.pack("<I", 0x7FFFFFFF) + b"WAVE" + fmt
          + b"data" + struct.pack("<I", 0x7FFFFFFF) + samples)
    write("speech_wav", "whole.wav", riff(b"RIFF", b"WAVE" + fmt + riff(b"LIST", b"INFOx") + b"\0" + riff(b"data", samples)))
    write("speech_wav", "float.wav", riff(b"RIFF", b"WAVE" + riff(b"fmt ", struct.pack("<HHIIHH", 3, 1, 22050, 88200, 4, 32))
                                          + riff(b"data", samples)))


high_scores()
profile()
idiom_table()
midi()
soundfont()
notebook()
saved_game()
speech_wav()
