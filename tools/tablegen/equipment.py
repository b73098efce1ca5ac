"""Equipment, its stars and the gems that go into it."""

from . import curves, ids

# Each part's share of a whole suit's attributes.
PART_SHARES = {
    "Hat": {"Hp": 0.15, "Mp": 0.3, "Defend": 0.15},
    "Armor": {"Hp": 0.3, "Defend": 0.3},
    "Shoulder": {"Hp": 0.2, "Defend": 0.15},
    "Arm": {"Attack": 0.12, "Defend": 0.1, "HitRatio": 0.4},
    "Feet": {"Hp": 0.1, "Defend": 0.1, "DodgeRatio": 0.6},
    "Ring": {"Attack": 0.15, "HitRatio": 0.3, "CriticalRatio": 0.5},
    "NeckLace": {"Hp": 0.15, "HpRecover": 0.5, "Mp": 0.3, "MpRecover": 0.5},
    "Talisman": {"HpRecover": 0.5, "Mp": 0.4, "MpRecover": 0.5, "Attack": 0.08, "DodgeRatio": 0.4},
    "MainWeapon": {"Attack": 0.5, "HitRatio": 0.3, "CriticalRatio": 0.5},
    "Assistant": {"Hp": 0.1, "Attack": 0.15, "Defend": 0.2},
}
MATERIALS = {"Soldier": "PlateArmour", "Master": "ClothArmor", "Assassin": "LeatherArmor"}
PROFESSION_FACTORS = {
    "Soldier": {"Hp": 1.15, "Attack": 1.1, "Defend": 1.2},
    "Master": {"Mp": 1.6, "MpRecover": 1.5, "Attack": 1.3},
    "Assassin": {"Defend": 0.9, "DodgeRatio": 1.4, "CriticalRatio": 1.4},
}
HAND_TYPES = {
    "Soldier": {"MainWeapon": "Sword", "Assistant": "Shield"},
    "Master": {"MainWeapon": "Staff", "Assistant": "AngelEye"},
    "Assassin": {"MainWeapon": "Dagger", "Assistant": "Dagger"},
}
RANDOM_ATTRIBUTE_WEIGHTS = {"Hp": 18, "HpRecover": 8, "Mp": 8, "MpRecover": 5, "Attack": 16, "Defend": 16,
                            "HitRatio": 10, "DodgeRatio": 10, "CriticalRatio": 9}
SLOT_WEIGHTS = (50, 30, 14, 5, 1)
STAR_COLORS = ("FFFFFF", "6FE26F", "58B4FF", "C77DFF", "FF9F3C", "FFD94A")


def rounded(attribute, value):
    if attribute in ids.RATINGS:
        return round(value, 3)
    return max(1, round(value)) if value > 0 else 0


def attribute_columns(profession, suit, part):
    whole_suit = {
        attribute: plain * curves.scaling(attribute, curves.suit_strength(suit))
        * PROFESSION_FACTORS[profession].get(attribute, 1)
        for attribute, plain in curves.PLAIN_SUIT.items()
    }
    columns = {}
    for attribute in ids.ATTRIBUTES:
        columns[attribute] = rounded(attribute, whole_suit[attribute] * PART_SHARES[part].get(attribute, 0))
    for attribute in ids.ATTRIBUTES:
        bounds = [rounded(attribute, whole_suit[attribute] * share) for share in curves.RANDOM_ATTRIBUTE_SHARE]
        columns[f"Random{attribute}"] = [RANDOM_ATTRIBUTE_WEIGHTS[attribute], *bounds]
    return columns


def piece(profession, suit, part):
    row_id = ids.equipment(profession, suit, part)
    part_type = "Helmet" if part == "Hat" else part
    max_slots = 2 + (suit - 1) // 3
    box_weight = 2 ** (suit - 1)  # the newest suit fills about half of the boxes
    light = 1 + (suit - 1) // 3
    recast_stone = ids.GEM_KINDS[ids.PARTS.index(part) % len(ids.GEM_KINDS)]

    def cost(first_suit_gold):
        return curves.price(first_suit_gold * curves.SUIT_COST_GROWTH ** (suit - 1))

    return {
        "Id": row_id,
        "Remark": f"{profession} {suit} {part}",
        "NameLanguageKey": f"Equipment_{row_id}",
        "IconName": f"Equipment_{row_id}",
        "EquipmentMaterial": MATERIALS[profession],
        "Part": part,
        "Type": HAND_TYPES[profession].get(part, part_type),
        **attribute_columns(profession, suit, part),
        "RandomInlaySlotInfoSet": list(enumerate(SLOT_WEIGHTS[: max_slots + 1])),
        "SellPrice": curves.price(20 * curves.SUIT_SELL_GROWTH ** (suit - 1)),
        "StrengthenBaseConsume": cost(100),
        "StrengthenConsumeRatio": 1.18,
        "StrengthenProbabilityRatio": 0.96,
        "StrengthenConsumeMagicLightCount": 1,
        "GradeLevel": suit,
        "DifficultyLevel": curves.suit_difficulty(suit),
        "TimeBoxWeight": box_weight,
        "PartBoxWeight": box_weight,
        "AllowCollect": True,
        "CollectReward": cost(200),
        "AddSlotConsumeGold": cost(800),
        "WashConsumeGoldBase": cost(200),
        "WashConsumeMagicLightBase": light,
        "UpgradeConsumeGoldBase": cost(600),
        "UpgradeConsumeMoniBeadCount": light,
        "UpgradeConsumeMagicLightBase": light,
        "RecastConsumeGoldBase": cost(600),
        "RecastConsumeStrengthGemBase": 1,
        "RecastConsumeMagicLightBase": 2 * light,
        **{f"RecastConsume{kind}Stone": int(kind == recast_stone) for kind in ids.GEM_KINDS},
    }


def pieces():
    for profession in ids.PROFESSIONS:
        for suit in curves.SUITS:
            for part in ids.PARTS:
                yield piece(profession, suit, part)


def stars():
    for level, color in enumerate(STAR_COLORS):
        row = {"Id": level, "Remark": "", "StarColor": color}
        for count in range(6):
            strength = curves.star_strength(level, count)
            row[f"StarPropertiesRatioSet{count}"] = [curves.scaling(name, strength) for name in ids.ATTRIBUTES]
        yield row


def inlay_gems():
    for kind in ids.GEM_KINDS:
        for level, points in zip(curves.GEM_LEVELS, curves.GEM_POINTS):
            row_id = ids.inlay_gem(kind, level)
            yield {
                "Id": row_id,
                "Remark": f"{kind} {level}",
                "NameLanguageKey": f"Gem_{row_id}",
                "DescriptionLanguageKey": f"{kind}Stone_Description",
                "IconName": f"Gem_{row_id}",
                "Level": level,
                "Gem": "InlayGem",
                "InlayAttribute": kind,
                "AttributePointValue": points,
                "SellPrice": curves.price(60 * 3 ** (level - 1)),
                "InlayConsume": curves.price(300 * 4 ** (level - 1)),
            }
