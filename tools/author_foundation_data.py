#!/usr/bin/env python3
"""Writes the foundation's editor data (configuration and catalogues) from the formulas below.

Run from the repository root: python3 tools/author_foundation_data.py
With --check it writes nothing and exits 1 when a file under data/ differs from what it would
write (CTest runs it so, as data.foundation_files_match_their_script); data/README.md lists the files.
The numbers are checked by tests/foundation/shipped_data_test.cpp (what the screens need) and
tests/foundation/balance_test.cpp (a simulated player with the game's own formulas).
"""
import json
import math
import os
import sys

import authored_files

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")

KINDS = ["ATK", "ATK_INCREASED", "DEF", "DEF_INCREASED", "HP", "HP_INCREASED", "ASPEED", "MSPEED",
         "CRIT_RATE", "CRIT_BLOCK", "CRIT_DMG", "EVADE", "ACCURACY", "PEN_ARMOR", "LIFE_STEEL",
         "DMG_INCREASED", "DMG_REDUCTION", "STUN_CHANCE", "STUN_RESIST"]

# Combat-power weight of one unit of each kind (percent kinds: of 1.0 = 100 %).
POWER = {"ATK": 40, "ATK_INCREASED": 3000, "DEF": 30, "DEF_INCREASED": 2000, "HP": 4, "HP_INCREASED": 3000,
         "ASPEED": 2000, "MSPEED": 10, "CRIT_RATE": 5000, "CRIT_BLOCK": 3000, "CRIT_DMG": 1000, "EVADE": 5000,
         "ACCURACY": 3000, "PEN_ARMOR": 4000, "LIFE_STEEL": 4000, "DMG_INCREASED": 5000, "DMG_REDUCTION": 5000,
         "STUN_CHANCE": 500, "STUN_RESIST": 500}

# The hero's starting set (the default record's viewAtrribute should be the same); the first four
# are the stats the ascension window shows.
HERO_START = [("ATK", 100), ("HP", 1000), ("DEF", 10), ("ASPEED", 1.5), ("CRIT_RATE", 0.05), ("CRIT_DMG", 1.5),
              ("ACCURACY", 0.05), ("MSPEED", 10)]
HERO_GROWTH = [("ATK", 10), ("HP", 100), ("DEF", 1)]

GEAR_BASE = [("ATK", 7), ("HP", 70), ("DEF", 0.8)]
GEAR_ATTACK = [("ATK", 4), ("CRIT_RATE", 0.005), ("CRIT_DMG", 0.03), ("PEN_ARMOR", 0.005), ("ACCURACY", 0.005),
               ("ATK_INCREASED", 0.005), ("DMG_INCREASED", 0.005), ("ASPEED", 0.02), ("LIFE_STEEL", 0.005)]
GEAR_DEFENSE = [("HP", 40), ("DEF", 1), ("EVADE", 0.004), ("CRIT_BLOCK", 0.005), ("DMG_REDUCTION", 0.005),
                ("HP_INCREASED", 0.005), ("DEF_INCREASED", 0.005), ("STUN_RESIST", 0.005)]

DUMMY_LEVELS = 120
CHAPTERS = 40
TIERS = 6


def attr(pairs):
    return {"data": [{"atributeID": k, "value": v} for k, v in pairs]}


def item(key, amount):
    return {"key": key, "amount": int(amount)}


def tier_rates(d):
    """Weights of tiers 1..6 at dummy level d: a bell moving from tier 1 to tier 6 by level 110."""
    centre = 1 + 5 * min(1.0, d / 110) ** 0.8
    raw = [math.exp(-((t - centre) ** 2) / 0.9) for t in range(1, TIERS + 1)]
    total = sum(raw)
    cents = [round(100 * w / total) for w in raw]
    cents[cents.index(max(cents))] += 100 - sum(cents)  # whole percents adding up to 100
    return [c / 100 for c in cents]


def dummy_row(d):
    return {
        "rate": tier_rates(d),
        "delayTime": round(min(0.5, 0.0007 * (d + 1) ** 1.6), 5),  # days: a minute at first, 12 h at most
        "price": item("Gold", round((100 + 14 * d ** 1.5) / 10) * 10),
        "speedUpPrice": item("Stone", 1),
        "speedUpTime": min(3600, 300 + 30 * d),
        "baseReward": item("Gold", 0),
    }


def chapter(c):
    first = 10 * (c - 1) + 1
    return {
        "chapterName": c,
        "startStage": first,
        "endStage": first + 9,
        "rewards": [item("Gold", 150 + 80 * c), item("Food", 4 + c)],
        "standardRewards": [item("Gem", 50), item("Gold", 500 * c), item("Stone", 2 + c // 2)],
        "permiumRewards": [item("Gem", 100), item("Ruby", 5 + c), item("Food", 20 + 5 * c)],
    }


# Arena bands: ranks strictly between max and min, from rank 1 to the last 32-bit rank.
BANDS = [(0, 2, 100, 200), (1, 4, 80, 150), (3, 11, 60, 120), (10, 51, 50, 100), (50, 101, 40, 80),
         (100, 501, 35, 60), (500, 1001, 30, 50), (1000, 5001, 25, 40), (5000, 10001, 20, 30),
         (10000, 50001, 15, 20), (50000, 100001, 10, 15), (100000, 500001, 8, 10), (500000, 1000001, 5, 8),
         (1000000, 2147483647, 5, 5)]


def config():
    return {
        "characterConfig": {
            "upgradeConfig": {"attribute": attr(HERO_GROWTH), "currency": "Gold", "basePrice": 100,
                              "priceIncrease": 50, "maxLevel": 100},
            "requiredExp": 60, "requiredDummyLevel": 2, "requiredCampaign": 3,
            "dummyFactor": 1, "expFactor": 20, "campaignFactor": 3,
            "ascensionReward": item("Gem", 10),
        },
        "gearConfig": {
            "baseAttribute": attr(GEAR_BASE),
            "attackAttribute": attr(GEAR_ATTACK),
            "defenseAttribute": attr(GEAR_DEFENSE),
            "limitAdvanced": 0,
            "upgradeConfig": {"attributeIncrease": 0.012, "levelMax": 100, "currency": "Gold",
                              "currencyEnhance": item("Stone", 5), "basePrice": 100, "priceIncrease": 20},
            "tierConfig": {"attributeIncrease": 1.0, "levelMax": TIERS, "currency": "Ruby",
                           "currencyEnhance": item("Ruby", 2), "basePrice": 10, "priceIncrease": 5},
        },
        "dummyConfig": {
            "dummyConfig": [dummy_row(d) for d in range(DUMMY_LEVELS)],
            "consumeConfig": {"foodConsume": item("Food", 1), "expGain": 20},
        },
        "campaignConfig": {"chapterConfigs": [chapter(c) for c in range(1, CHAPTERS + 1)]},
        "pvpConfig": {
            "priceRefresh": item("Gem", 10), "maxTicket": 5, "timeRegenTicket": 600,
            "price": item("ArenaTicket", 1),
            "rankConfigs": [{"min": mn, "max": mx, "rewards": [item("Food", f), item("Gem", g)]}
                            for mx, mn, f, g in BANDS],
        },
        "bonusGiftConfig": {"numPerDay": 3, "price": item("Gem", 20), "rewards": [item("Food", 30), item("Gold", 300)]},
        "specialRewardConfig": {"specialRewards": [item("Gem", 500), item("Ruby", 50), item("Food", 300)]},
        "missionRewardConfig": {"missionRewards": [item("Gold", 500), item("Food", 30)]},
        "powerConfig": {"attributeFactor": attr([(k, POWER[k]) for k in KINDS])},
        "ascensionMissionConfig": {"listMission": []},
    }


# Opponent builds: relative weights. ATK, HP and DEF grow linearly with the target power; the
# percent kinds saturate (their weights are kept small so the values stay in sensible ranges:
# ASPEED 1.5 to 5, crit damage about 1.4 to 1.5, evade and life steal near their floors).
def build(atk, hp, df, aspeed, extra=()):
    return [("ATK", atk), ("HP", hp), ("DEF", df), ("ASPEED", aspeed), ("CRIT_DMG", 20)] + list(extra)


CAMPAIGN_BUILDS = [(0.276, 0.276, 0.03, 0.003, []), (0.313, 0.239, 0.03, 0.003, []), (0.23, 0.331, 0.04, 0.003, []),
                   (0.258, 0.276, 0.03, 0.003, [("CRIT_RATE", 0.0001)]), (0.239, 0.276, 0.03, 0.006, []),
                   (0.258, 0.258, 0.06, 0.003, []), (0.258, 0.258, 0.03, 0.003, [("EVADE", 0.0001)]),
                   (0.276, 0.258, 0.03, 0.003, [("PEN_ARMOR", 0.0001)]),
                   (0.276, 0.258, 0.03, 0.003, [("LIFE_STEEL", 0.0001)]),
                   (0.285, 0.285, 0.03, 0.004, [("CRIT_RATE", 0.0001)])]
# How hard the campaign is against a hero who trains: a few percent either way moves the game
# from "the campaign never holds the hero back" to "the hero stalls" (see the balance test).
CAMPAIGN_STRENGTH = 1.05
CAMPAIGN = [build(round(a * CAMPAIGN_STRENGTH, 4), round(h * CAMPAIGN_STRENGTH, 4), d, s, extra)
            for a, h, d, s, extra in CAMPAIGN_BUILDS]
# The arena cuts EVADE and LIFE_STEEL to whole numbers, so its builds leave them out.
ARENA = [build(0.30, 0.30, 0.03, 0.00003), build(0.34, 0.26, 0.03, 0.00003), build(0.25, 0.36, 0.04, 0.00003),
         build(0.28, 0.30, 0.03, 0.00003, [("CRIT_RATE", 0.0001)]), build(0.26, 0.30, 0.03, 0.00006),
         build(0.28, 0.28, 0.06, 0.00003), build(0.29, 0.29, 0.03, 0.00003, [("CRIT_BLOCK", 0.0001)]),
         build(0.30, 0.28, 0.03, 0.00003, [("PEN_ARMOR", 0.0001)]),
         build(0.30, 0.28, 0.03, 0.00003, [("DMG_INCREASED", 0.0001)]),
         build(0.31, 0.31, 0.03, 0.00003, [("CRIT_RATE", 0.0001)])]

# Item kinds with their icons (sprite names of data/sprites).
ITEMS = [("Gold", "icon_gold"), ("Stone", "icon_stone"), ("Ruby", "icon_ruby"), ("Gem", "icon_gem"),
         ("Food", "icon_food"), ("ArenaTicket", "icon_ticket")]
SLOTS = ["Weapon", "Helmet", "Armor", "Gloves", "Boots", "Belt", "Ring", "Necklace", "Cape"]
TIER_NAMES = ["Common", "Rare", "Epic", "Legendary", "Mythical", "Ultimate"]


def pretty(value, indent=0):
    """JSON with one line for every part that fits in 110 characters."""
    flat = json.dumps(value, separators=(", ", ": "))
    if len(flat) + indent <= 110 or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 1)
    if isinstance(value, dict):
        parts = ["%s%s: %s" % (pad, json.dumps(k), pretty(v, indent + 1)) for k, v in value.items()]
        return "{\n" + ",\n".join(parts) + "\n" + " " * indent + "}"
    parts = [pad + pretty(v, indent + 1) for v in value]
    return "[\n" + ",\n".join(parts) + "\n" + " " * indent + "]"


def files():
    """Each generated file's path under data/ with its text."""
    out = []

    def write(relative, value):
        out.append((relative, pretty(value) + "\n"))

    write("config/game_config.json", config())
    write("characters/hero.json", {
        "id": 1, "fullName": "Hero", "icon": "hero_icon", "characterObj": "HeroUnit",
        "characterObjUI": "HeroHomeSkeleton", "objBullets": ["HeroBullet"],
        "datas": [{"id": 1, "attributes": attr(HERO_START)}]})
    write("characters/campaign_opponents.json",
          {"entries": [{"id": i, "attributePercentageBuild": attr(b)} for i, b in enumerate(CAMPAIGN)]})
    write("characters/arena_opponents.json",
          {"entries": [{"id": i, "attributePercentageBuild": attr(b)} for i, b in enumerate(ARENA)]})
    write("items/items.json", {"items": [{"item": item(k, 0), "icon": icon} for k, icon in ITEMS]})
    write("gear/gear.json", {"entries": [
        {"id": i, "fullName": slot,
         "icons": [{"icon": "gear_%s_empty" % slot.lower(), "name": "Empty"}] +
                  [{"icon": "gear_%s_%d" % (slot.lower(), t + 1), "name": "%s %s" % (TIER_NAMES[t], slot)}
                   for t in range(TIERS)]}
        for i, slot in enumerate(SLOTS)]})
    write("config/game_data_manager.json", {
        "characterSORef": [{"id": 1, "assetReference": "Characters/Hero"}],
        "inventory": "Foundation/Items", "gearSO": "Foundation/Gear",
        "pvPSOs": "Foundation/ArenaOpponents", "pvESOs": "Foundation/CampaignOpponents",
        "assetLabelReference": "Characters"})
    return out


def main(args):
    return authored_files.main(args, "author_foundation_data.py", ROOT, files,
                               "Change the formulas in the script, not the file, and run it again.")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
