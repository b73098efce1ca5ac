"""Row ids and enumeration members that several tables name. docs/world.md lists the whole cast."""

ATTRIBUTES = ("Hp", "HpRecover", "Mp", "MpRecover", "Attack", "Defend", "HitRatio", "DodgeRatio", "CriticalRatio")
RATINGS = ("HitRatio", "DodgeRatio", "CriticalRatio")
PARTS = ("Hat", "Armor", "Shoulder", "Arm", "Feet", "Ring", "NeckLace", "Talisman", "MainWeapon", "Assistant")
PROFESSIONS = ("Soldier", "Master", "Assassin")
GEM_KINDS = ("Strength", "Health", "Wisdom", "Agility", "Spirit")

COPPER, IRON, SILVER, GOLD_ORE, MITHRIL, STAR_ORE = range(10001, 10007)
SARDINE, CLOWN_FISH, PUFFER, ANGEL_FISH, JELLYFISH, ANGLER, SWORDFISH, SHARK = range(10011, 10019)
FRUITS = range(10024, 10029)
GO_HOME_SCROLL, PICK = 10029, 10030
WOOD, HERB, HIDE, SILK, FANG, FEATHER, HONEY, PEARL, SCALE, STAR_DUST = range(10031, 10041)
GROWTH_TREATS = range(10044, 10053)
SKILL_BOOKS = range(10061, 10073)
HAMMER, TREASURE_MAP, MAGIC_LIGHT, DUNGEON_KEY, WASH_SCROLL, BEAD = 10078, 10080, 10082, 10083, 10084, 10085
DRIED_FISH, MEAT_BONE, FINE_TIN = range(40000001, 40000004)


def equipment(profession, suit, part):
    return (PROFESSIONS.index(profession) + 1) * 100_000_000 + 10 * (suit - 1) + PARTS.index(part) + 1


def inlay_gem(kind, level):
    return (GEM_KINDS.index(kind) + 1) * 1_000_000 + level


def strength_gem(grade):
    return 100_000 + grade


def hp_potion(size):
    return 10_000_000 + size


def mp_potion(size):
    return 20_000_000 + size


def enemy(map_number, position):
    return 40001 + 5 * map_number + position


def boss(map_number):
    return 45001 + map_number
