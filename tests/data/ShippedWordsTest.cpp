/*
 * Holds the game's dictionaries against the tables, source code and templates that use them. The
 * fixture gathers in one set the keys that something is known to need, and the first test compares
 * that set with the Simplified Chinese dictionary in both directions. A looser set of mentioned
 * words spares keys whose use can't be traced. The other tests compare placeholders with the calls
 * that fill them, the two scripts with each other, and the texts with the font. Localizer and font
 * script are shared by the whole process, so the code that switches them also sets them back.
 */
#include <set>

#include "battle/BattleData.h"
#include "data/AssetUtility.h"
#include "data/HeroSkillDataComponent.h"
#include "data/MapRandonEventComponent.h"
#include "data/ShippedContent.h"
#include "engine/Template.h"
#include "engine/TemplateExpander.h"
#include "engine/draw/Font.h"
#include "framework/Localize.h"

namespace orv {
namespace {

using Dictionary = std::map<std::string, std::string>;
using Keys = std::set<std::string>;

// Both the font test and the LanguageName_ keys go through this list, so a script added here needs
// a text for its own name as well.
constexpr Language Languages[] = {Language::ChineseSimplified, Language::ChineseTraditional};

// Merges two assets into one map. Default is read after Builtin, so a key that stands in both
// keeps the text from Default, and a key repeated within one asset keeps its last text. Entries
// are taken from the root's first child; further children of the root are not read.
Dictionary ReadDictionary(Language language) {
    Dictionary words;
    for (const char* name : {"Builtin", "Default"}) {
        const XmlElement xml = LoadXml(AssetUtility::GetDictionaryAsset(language, name));
        for (const XmlElement& entry : At(xml.children, 0).children) {
            words[entry.Get<std::string>("Key")] = entry.Get<std::string>("Value");
        }
    }
    return words;
}

/// The numbers of a text's placeholders.
std::set<int> PlaceholdersOf(const std::string& text) {
    std::set<int> numbers;
    for (const int number : Ids(0, 9)) {
        if (text.find(Format("{{0}}", number)) != text.npos) numbers.insert(number);
    }
    return numbers;
}

// Collects values and not attribute names, at any depth. Which attribute holds a key doesn't
// matter, so numbers and colours land in the set too; they do no harm where it merely excuses
// keys.
void AddAttributeValues(const XmlElement& element, Keys& values) {
    for (const auto& [name, value] : element.attributes) values.insert(value);
    for (const XmlElement& child : element.children) AddAttributeValues(child, values);
}

// GoogleTest builds a new fixture for each test, so m_needed starts empty every time and no test
// sees the keys that another one gathered.
class ShippedWords : public ShippedContent {
protected:
    // Adds one key per value: the pattern "MapName_{0}" with the value 3 asks for MapName_3. The
    // bare pattern "{0}" asks for the value's own text.
    void Need(std::string_view pattern, const auto& values) {
        for (const auto& value : values) m_needed.insert(Format(pattern, value));
    }

    // Expands the member pointers for each row, so a call with two columns adds two keys per row.
    // Cells are taken as they stand: an empty one would demand a text for the empty key.
    void NeedColumns(const auto& index, auto... columns) {
        for (const auto& [id, row] : index) m_needed.insert({row->*columns...});
    }

    // Covers keys that stand in a table's cells, or are a cell with a short ending. A new table
    // with a key column has to be added here, or a missing text for it goes unnoticed.
    void NeedWhatTablesName() {
        const auto& t = Tables();
        NeedColumns(t.AllEntitiesSet, &DREntity::LanguageName);
        NeedColumns(t.AllHeroBasePropertiesSet, &DRHeroBaseProperties::CharacterName);
        NeedColumns(t.EquipmentSet, &DREquipment::NameLanguageKey);
        NeedColumns(t.AllPotion, &DRPotion::NameLanguageKey, &DRPotion::DescriptionLanguageKey);
        NeedColumns(t.AllInlayGems, &DRInlayGem::NameLanguageKey, &DRInlayGem::DescriptionLanguageKey);
        NeedColumns(t.AllStrengthGems, &DRStrengthGem::NameLanguageKey, &DRStrengthGem::DescriptionLanguageKey);
        NeedColumns(t.AllGeneralRes, &DRGeneralRes::NameLanguageKey, &DRGeneralRes::DescriptionLanguageKey);
        NeedColumns(t.AllExplorationMapSet, &DRExplorationMap::LanguageKey);
        NeedColumns(t.AllTaskMainSet, &DRTaskMain::TaskTitleLanguageKey, &DRTaskMain::TaskContentLanguageKey);
        NeedColumns(t.AllTaskDailySet, &DRTaskDaily::TaskContentLanguageKey);
        // Camps differ in what they show: an enemy needs a text under its asset name besides its
        // LanguageName, and a partner needs a description.
        for (const auto& [id, entity] : t.AllEntitiesSet) {
            if (entity->Camp == CampType::Enemy) m_needed.insert(entity->AssetName);
            if (entity->Camp == CampType::Partner) m_needed.insert(entity->LanguageName + "_Description");
        }
        // The upper index is exclusive: bounds of 1 and 4 ask for the numbers 1, 2 and 3, and
        // equal bounds ask for nothing.
        for (const auto& [id, partner] : t.AllPartnerBasePropertiesSet) {
            Need(partner->MessageLanguageKey + "{0}",
                 std::views::iota(partner->MessageRandomMinIndex, partner->MessageRandomMaxIndex));
        }
        for (const OreInfo& ore : MapRandonEventComponent::Instance().m_randomEvent_36.AllOreInfoSet) {
            m_needed.insert(ore.MineNameLanguage);
        }
    }

    // Repeats the patterns by which keys are put together from a number or an enum member. The
    // scan of calls passes such arguments over, so a new pattern needs a line here.
    void NeedWhatTheCodeComposes() {
        const auto& t = Tables();
        Need("MapName_{0}", Ids(0, t.MaxMapNumber));
        Need("Map_{0}_BackGroundStory", Ids(0, t.MaxMapNumber));
        Need("Difficulty_{0}", Ids(0, t.MaxDifficultyLevel));
        Need("QualityLevel_{0}", Ids(0, t.GameConfig->MaxEquipmentQualityLevel));
        Need("PropertiesLevel_{0}", Ids(0, t.GameConfig->MaxEquipmentPropertiesLevel));
        Need("LanguageName_{0}", Languages);
        Need("BuffStatus_{0}", Members<ObjectBuffType>());
        Need("{0}Description", Members<SoulSacrificeType>());
        Need("{0}_Type", Members<GemType>());
        Need("{0}_Type", Members<ResFunctionType>());
        const auto& skills = HeroSkillDataComponent::Instance();
        // Both skill maps are keyed by the id that ends the key, so active and other skills share
        // the same two patterns.
        for (const auto* set : {&skills.ActiveSkillInfoSet(), &skills.UnActiveSkillInfoSet()}) {
            Need("Hero_SkillName_{0}", *set | std::views::keys);
            Need("Hero_SkillDescription_{0}", *set | std::views::keys);
        }

        // The tuple carries types alone; its value is ignored. The fold over the comma calls Need
        // once for each enum, whose members serve as keys without prefix or suffix.
        [this]<class... E>(std::tuple<E...>) {
            (Need("{0}", Members<E>()), ...);
        }(std::tuple<ObjectAttributeType, HeroAttributePointType, EquipPartType, EquipmentMaterialType,
                     PropertiesScrollType, SoulSacrificeType, PartnerTalentType, PartnerBuffType, TaskRequirementType,
                     StatisticsType, PaoPaoPropertiesType>{});
        // Two states are named in place of the whole enum, so the remaining ones demand no text.
        Need("{0}", std::array{ExplorationStatusType::DoingExploration, ExplorationStatusType::WaitClaimReward});
    }

    void NeedWhatTheCodeSpellsOut() {
        // The number says how many leading arguments are keys. Those after them fill placeholders
        // and must not be looked up.
        const std::pair<const char*, int> keyTakers[] = {
            {"Localize", 1}, {"ShowTip", 1}, {"ShowTipAbout", 2}, {"ShowNotice", 2}};
        for (const auto& [function, keyCount] : keyTakers) {
            for (const SourceCall& call : CallsOf(function)) {
                for (const std::string& argument : call.Arguments | std::views::take(keyCount)) {
                    // A plus sign or a brace marks a key that is composed. The literal in
                    // "MapName_" + number is just a piece of a key, and taking it would demand a
                    // text for MapName_ itself.
                    if (argument.find_first_of("+{") == argument.npos) Need("{0}", LiteralsIn(argument));
                }
            }
        }
    }

    // Lets the templates report their own keys: while they are built, the localizer records what
    // it is asked for and answers with the key.
    void NeedWhatTemplatesShow() {
        Templates::SetLocalizer([this](std::string_view key) { return *m_needed.emplace(key).first; });
        BuildEveryTemplate();
        // The recording localizer holds `this`, so it must be gone before the fixture is. Left in
        // place, it would also show later tests keys where they expect texts.
        Templates::SetLocalizer([](std::string_view key) { return Localize(key); });
    }

    /// Whatever may reach the dictionary by a road that this test cannot follow.
    static Keys Mentioned() {
        // These words excuse a key from being unused but never demand a text, since most literals
        // and attributes are no keys at all.
        Keys mentioned;
        for (const std::string& literal : AllLiterals()) mentioned.insert(literal);
        TemplateExpander expander;
        for (const char* folder : {"Scenes", "UI/UIForms", "UI/UIItems"}) {
            for (const std::string& asset : XmlAssetsIn(folder))
                AddAttributeValues(expander.Expanded(asset), mentioned);
        }
        AddAttributeValues(expander.Expanded("Assets/GameMain/UI/HouseAdScreen.xml"), mentioned);
        return mentioned;
    }

    const Dictionary m_words = ReadDictionary(Language::ChineseSimplified);
    Keys m_needed;
};

TEST_F(ShippedWords, EveryKeyThatIsNeededIsWrittenAndNoOther) {
    NeedWhatTablesName();
    NeedWhatTheCodeComposes();
    NeedWhatTheCodeSpellsOut();
    NeedWhatTemplatesShow();
    // EXPECT lets the loop go on after a failure, so one run lists all missing keys.
    for (const std::string& key : m_needed) EXPECT_TRUE(m_words.contains(key)) << "there is no text for " << key;

    // A key that is misspelt on an unknown road shows here, as its twin that nobody uses.
    const Keys mentioned = Mentioned();
    for (const auto& [key, text] : m_words) {
        // Each random event composes its own keys; world/RandomEventTest.cpp plays them.
        if (key.starts_with("RandomEvent_")) continue;
        EXPECT_TRUE(m_needed.contains(key) || mentioned.contains(key)) << "nobody uses " << key;
    }
}

// Checks calls whose key is spelt out, as the number of arguments can be compared with a text only
// when the key is known.
TEST_F(ShippedWords, TheCodeFillsExactlyTheTextsPlaceholders) {
    for (const char* function : {"Localize", "ShowTip"}) {
        for (const SourceCall& call : CallsOf(function)) {
            if (call.Arguments[0].find_first_of("+{") != std::string::npos) continue;
            for (const std::string& key : LiteralsIn(call.Arguments[0])) {
                const std::set<int> placeholders = PlaceholdersOf(ValueOr(m_words, key));
                // The highest number decides, not how many there are: placeholders 0 and 2 need
                // three arguments. The key itself is an argument too, hence the subtraction of one
                // below.
                const int needed = placeholders.empty() ? 0 : *placeholders.rbegin() + 1;
                EXPECT_EQ(Count(call.Arguments) - 1, needed) << key << " in " << call.File;
            }
        }
    }
}

TEST_F(ShippedWords, BothScriptsHaveTheSameKeysAndPlaceholders) {
    const Dictionary traditional = ReadDictionary(Language::ChineseTraditional);
    // Equal sizes, together with the lookup of each simplified key in the other dictionary, leave
    // no room for an extra key on either side.
    EXPECT_EQ(traditional.size(), m_words.size());
    for (const auto& [key, text] : m_words) {
        EXPECT_NE(text, "") << key;
        // Sets are compared, so a translation may reorder or repeat its placeholders, but not drop
        // or add one.
        EXPECT_EQ(PlaceholdersOf(At(traditional, key)), PlaceholdersOf(text)) << key;
    }
}

TEST_F(ShippedWords, TheFontHasEveryGlyph) {
    const auto expectGlyphs = [](const std::string& text) {
        // PopCodePoint shortens `rest`, which is what ends the loop. An empty text passes at once.
        for (std::string_view rest = text; !rest.empty();) {
            const char32_t codePoint = PopCodePoint(rest);
            EXPECT_TRUE(codePoint == '\n' || Font::HasGlyph(codePoint)) << text;
        }
    };
    for (const Language language : Languages) {
        // The script must be chosen before the glyphs are asked for, since HasGlyph takes no
        // language.
        Font::SetTraditional(language == Language::ChineseTraditional);
        for (const auto& [key, text] : ReadDictionary(language)) expectGlyphs(text);
    }
    // Puts the shared font back for later tests, and has the literals from the code checked
    // against the simplified script.
    Font::SetTraditional(false);
    for (const std::string& literal : AllLiterals()) expectGlyphs(literal);
}

}  // namespace
}  // namespace orv
