#!/usr/bin/env python3
"""Writes the shipped games: for each, a house-rules file (*.HRL), a game-options file
(*.OPT) and a play set (*.SET) that pairs them with the strategy chart made for exactly
those rules and with the Hi-Lo count.

    python3 tools/make_play_sets.py [output folder]   (default: assets/Data)

Every game follows the assumptions of the shipped charts: the dealer peeks under an ace
or a ten, double on any first two cards (soft hands too), split to four hands (three
splits), no resplitting of aces, one card to each split ace, blackjack pays 3 to 2,
insurance offered, no side bet. The games differ in deck count, the dealer's soft 17,
doubling after a split, late surrender and how deep the dealer deals.

The games no published chart fits (the dealer hitting soft 17 at one and two decks) use the
charts the exact analyser computes for their rules (tools/make_computed_charts.cpp).
"""
import os
import sys

GAMES = [
    # title, decks, hits soft 17, double after split, late surrender, shuffle point, min, max, strategy
    ("Six Deck S17 DAS Late Surrender", 6, False, True, True, "1/4 Cards Remaining", 10, 1000, "Multi Deck S17"),
    ("Eight Deck H17 DAS Late Surrender", 8, True, True, True, "1/4 Cards Remaining", 10, 1000, "Multi Deck H17"),
    ("Double Deck S17 DAS", 2, False, True, False, "1/3 Cards Remaining", 10, 1000, "Double Deck"),
    ("Single Deck S17 DAS", 1, False, True, False, "1/2 Cards Remaining", 5, 500, "Single Deck"),
    ("Single Deck S17 No DAS", 1, False, False, False, "1/2 Cards Remaining", 5, 500, "Single Deck No DAS"),
    ("Double Deck H17 DAS", 2, True, True, False, "1/3 Cards Remaining", 10, 1000, "Double Deck H17"),
    ("Single Deck H17 No DAS", 1, True, False, False, "1/2 Cards Remaining", 5, 500, "Single Deck H17 No DAS"),
]

COUNT = "Hi-Lo"


def house_rules(hits_soft_17, double_after_split, surrender):
    # The 19 keys in the order the house-rules editor writes them.
    return [("House Rules", [
        ("SplitBase", 1), ("NumSplits", 3), ("DoubleDown", 1), ("DealerPeeks", 2),
        ("Surrender", 2 if surrender else 1), ("SideBet", 1),
        ("DoubleDownAfterSplit", int(double_after_split)), ("DoubleDownSoft", 1), ("DoubleDownAnyNumber", 0),
        ("HitSoft17", int(hits_soft_17)), ("ResplitAces", 0), ("DrawToSplitAce", 0), ("SixCardPlayerWin", 0),
        ("PlayerLosesTie", 0), ("PlayerBlackJackAutoWin", 0), ("DealerBlackJackAutoWin", 0),
        ("DealHoleCardFaceUp", 0), ("DealerNoHoleCard", 0), ("Insurance", 1)])]


def game_options(decks, shuffle_point, table_min, table_max):
    # The 19 keys in the order the game-options editor writes them.
    return [("Options", [
        ("NumDecks", decks), ("NumPlayers", 1), ("DeckBack", 6), ("DealSpeed", "Fast"),
        ("TableMin", table_min), ("TableMax", table_max), ("BetIncrement", 5), ("Sounds", 1),
        ("WinLoseSounds", 0), ("UseWizard", 1), ("ToughHands", 0), ("ShowHandTotals", 1),
        ("ShufflePointText", shuffle_point), ("Music", 1), ("MusicFile", "\\Sounds\\Echoes.mid"),
        ("MusicPause", 1), ("RandomizeTracks", 1), ("MusicVolume", 0), ("LetItRide", 0)])]


def play_set(title, strategy):
    return [("Play Set", [
        ("Strategy", "\\DATA\\%s.SBS" % strategy), ("CountingSystem", "\\DATA\\%s.SBC" % COUNT),
        ("HouseRules", "\\DATA\\%s.HRL" % title), ("GameOptions", "\\DATA\\%s.OPT" % title)])]


def write(path, sections):
    lines = []
    for name, entries in sections:
        lines.append("[%s]" % name)
        lines.extend("%s=%s" % (key, value) for key, value in entries)
    with open(path, "wb") as out:
        out.write(("\r\n".join(lines) + "\r\n").encode("ascii"))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "Data")
    for title, decks, h17, das, surrender, shuffle_point, table_min, table_max, strategy in GAMES:
        write(os.path.join(folder, title + ".HRL"), house_rules(h17, das, surrender))
        write(os.path.join(folder, title + ".OPT"), game_options(decks, shuffle_point, table_min, table_max))
        if strategy is None:
            continue
        if not os.path.exists(os.path.join(folder, strategy + ".SBS")):
            sys.exit("missing strategy chart: %s.SBS" % strategy)
        write(os.path.join(folder, title + ".SET"), play_set(title, strategy))


if __name__ == "__main__":
    main()
