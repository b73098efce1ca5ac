"""The box shop, the workshop, the daily rewards and the explorer."""

from . import curves, ids

# Part boxes to open at each shop level before the next one. The top level's count is only shown.
SHOP_BOX_COUNTS = (12, 20, 30, 40, 55, 70, 90, 120, 160, 220, 300, 300)
PART_BOX_QUALITIES = (400, 320, 180, 70, 22, 6, 1)
PART_BOX_PROPERTIES = (250, 350, 250, 110, 32, 7, 1)

# What the workshop needs to turn any piece of these suits into a legendary one.
MASTERWORK_MATERIALS = {
    3: {ids.IRON: 4, ids.WOOD: 4, ids.HIDE: 3},
    5: {ids.SILVER: 6, ids.SILK: 6, ids.FANG: 6},
    7: {ids.GOLD_ORE: 8, ids.FEATHER: 8, ids.SCALE: 5},
    9: {ids.MITHRIL: 10, ids.STAR_ORE: 6, ids.STAR_DUST: 6},
}
FRUIT_MATERIALS = (ids.FANG, ids.FEATHER, ids.SILK, ids.PEARL, ids.HONEY)
POTION_MATERIALS = (ids.WOOD, ids.HONEY, ids.SILK, ids.PEARL, ids.SCALE, ids.STAR_DUST)
FOOD_MATERIALS = {
    ids.DRIED_FISH: {ids.SARDINE: 1},
    ids.MEAT_BONE: {ids.PUFFER: 1, ids.FANG: 1},
    ids.FINE_TIN: {ids.SWORDFISH: 1, ids.IRON: 1},
}


def part_boxes():
    for row_id, part in enumerate(ids.PARTS, 1):
        yield {
            "Id": row_id,
            "Remark": "",
            "Part": part,
            "OriginPrice": curves.PART_BOX_PRICE,
            "BuyPriceAddUpCountThreshold": 1,
            "BuyPriceAddUpRatio": curves.PART_BOX_PRICE_STEP,
            "MaxBuyPriceRatio": curves.PART_BOX_PRICE_CAP,
            "RandomQualityInfoSet": list(enumerate(PART_BOX_QUALITIES)),
            "RandomPropertiesInfoSet": list(enumerate(PART_BOX_PROPERTIES)),
        }


def shop_levels():
    for level, box_count in enumerate(SHOP_BOX_COUNTS, 1):
        suit = min(level, curves.SUITS[-1])
        yield {
            "Id": level,
            "Remark": "",
            "Level": level,
            "DeblockEquipmentGradeLevel": suit,
            "QualityAdvance": 0.3 * (level - 1),
            "MinQualityLevel": 3,
            "PropertiesAdvance": 0.3 * (level - 1),
            "MinPropertiesLevel": 3,
            "NeedOpenBoxCount": box_count,
            "NeedDifficultyLevel": curves.suit_difficulty(suit),
            "MultiOpenCount": 5 * level,
            "UpgradeConsumeGold": curves.price(curves.SHOP_UPGRADE_GOLD * curves.SHOP_UPGRADE_GROWTH ** (level - 1)),
        }


def needs(kind, counts):
    """Material records; the three zeros accept equipment of any quality, properties and strengthen level."""
    return [(kind, row_id, count, 0, 0, 0) for row_id, count in counts.items()]


def recipe(materials, kind, row_id, gold, count=1, equipment_level=0):
    return {
        "AllNeedResInfoSet": materials,
        "OutPutRes": kind,
        "OutPutDataRowID": row_id,
        "OutPutCount": count,
        "OutPutQualityLevel": equipment_level,
        "OutPutPropertiesLevel": equipment_level,
        "OutPutStrengthenLevel": 0,
        "MadeConsumeGold": curves.price(gold),
    }


def equipment_recipes():
    for suit, materials in MASTERWORK_MATERIALS.items():
        gold = 4000 * curves.SUIT_COST_GROWTH ** (suit - 1)
        for profession in ids.PROFESSIONS:
            for part in ("MainWeapon", "Armor"):
                piece = ids.equipment(profession, suit, part)
                all_materials = needs("Equipment", {piece: 1}) + needs("GeneralRes", materials)
                yield recipe(all_materials, "Equipment", piece, gold, equipment_level=4)


def gem_recipes():
    for grade, ore in enumerate((ids.COPPER, ids.IRON, ids.SILVER, ids.MITHRIL), 1):
        gem, gold = ids.strength_gem(grade), 200 * 4 ** (grade - 1)
        yield recipe(needs("GeneralRes", {ore: 2}), "Gem", gem, gold)
        if grade > 1:
            yield recipe(needs("Gem", {ids.strength_gem(grade - 1): 3}), "Gem", gem, gold)
    for level in curves.GEM_LEVELS[1:]:
        for kind in ids.GEM_KINDS:
            lesser = needs("Gem", {ids.inlay_gem(kind, level - 1): 3})
            yield recipe(lesser, "Gem", ids.inlay_gem(kind, level), 150 * 4 ** (level - 1))


def provision_recipes():
    for fruit, material in zip(ids.FRUITS, FRUIT_MATERIALS):
        yield recipe(needs("GeneralRes", {ids.HERB: 1, material: 2}), "GeneralRes", fruit, 2000)
    for potion in (ids.hp_potion, ids.mp_potion):
        for size, material in enumerate(POTION_MATERIALS, 1):
            materials = needs("GeneralRes", {ids.HERB: 2, material: 1})
            yield recipe(materials, "Potion", potion(size), 50 * 3 ** (size - 1), count=20)
    for food, materials in FOOD_MATERIALS.items():
        yield recipe(needs("GeneralRes", materials), "Potion", food, 100, count=5)


def recipes():
    for row_id, row in enumerate([*equipment_recipes(), *gem_recipes(), *provision_recipes()], 1):
        yield {"Id": row_id, "Remark": "", **row}


def gold_at(difficulty, first_difficulty_gold):
    return curves.price(first_difficulty_gold * curves.DIFFICULTY_GOLD[difficulty])


def strength_gem_at(difficulty):
    return ids.strength_gem(max(1, difficulty))


def turntable():
    for d in curves.DIFFICULTIES:
        prizes = (
            ("Gold", 0, gold_at(d, 2000), 20),
            ("StrengthGem", strength_gem_at(d), 4, 14),
            ("Potion", ids.hp_potion(min(3 + d, 5)), 20, 12),
            ("GeneralRes", ids.MAGIC_LIGHT, 10 + 5 * d, 14),
            ("InlayGem", ids.inlay_gem("Strength", min(2 + d, 5)), 1, 7),
            ("Gold", 0, gold_at(d, 15_000), 3),
            ("GeneralRes", ids.BEAD, 1 + d, 8),
            ("Potion", ids.MEAT_BONE, 5, 10),
            ("GeneralRes", ids.SKILL_BOOKS[2 * d + 1], 1, 5),
            ("GeneralRes", ids.TREASURE_MAP, 2, 7),
        )
        for cell, (kind, row_id, count, weight) in enumerate(prizes, 1):
            yield {
                "Id": 10 * d + cell,
                "Remark": "",
                "RewardType": kind,
                "RewardID": row_id,
                "RewardCount": count,
                "DifficultyLevel": d,
                "WeightValue": weight,
            }


def daily_tasks():
    for d in curves.DIFFICULTIES:
        tasks = (
            ("KillEnemyCount", 100 + 25 * d, ("GeneralRes", ids.BEAD, 1 + d)),
            ("OpenShopPartBoxCount", 10 + 5 * d, ("GeneralRes", ids.MAGIC_LIGHT, 10 + 5 * d)),
            ("OpenShopTimeBoxCount", 3, ("GeneralRes", ids.TREASURE_MAP, 1)),
            ("SmithyUseStrengthenCount", 5, ("StrengthGem", strength_gem_at(d), 3)),
            ("ClaimOnlineRewardCount", 3, ("GeneralRes", ids.FRUITS[d], 3)),
            ("UseTurnTableCount", 2, ("Potion", ids.DRIED_FISH, 10)),
        )
        for position, (requirement, count, reward) in enumerate(tasks, 1):
            yield {
                "Id": 10 * d + position,
                "Remark": "",
                "DifficultyLevel": d,
                "TaskContentLanguageKey": f"TaskDaily_{requirement}",
                "Requirement": requirement,
                "RequirementParameterSet": [count],
                "CustomData": "",
                "TaskRequirementRes": "",
                "TaskRewardResSet": [("Gold", 0, gold_at(d, 1500)), reward],
            }


def explorer_levels():
    for level in range(1, 11):
        cost = 5000 * 2.3 ** (level - 1)
        yield {
            "Id": level,
            "Remark": "",
            "Level": level,
            "ExplorationStamina": 900 * level,
            "UpgradeExplorationStaminaConsume": curves.price(cost),
            "ExplorationGold": round(3 * 1.6 ** (level - 1)),
            "UpgradeExplorationGoldConsume": curves.price(2 * cost),
            "ExplorationResCDTime": 260 - 20 * level,
            "ExplorationResCapacity": 2 + (level - 1) // 2,
            "UpgradeExplorationResConsume": curves.price(1.5 * cost),
        }
