/*
 * Keeps the records of owned equipment, potions, gems and general resources in maps keyed by id,
 * and loads and saves them as one document with the withheld records beside it. All four maps draw
 * their ids from one counter, so an id alone is enough to find a record and its kind. The add
 * methods reuse a stackable's record, while each created piece of equipment gets a new one. The
 * load must come before any save, and it also removes the equipment that was listed as temporary.
 */
#include "state/ResComponent.h"

#include "common/Tools.h"
#include "engine/Binder.h"
#include "engine/Log.h"
#include "events/BagEvents.h"
#include "events/EquipmentEvents.h"
#include "events/FlowEvents.h"
#include "framework/SettingComponent.h"
#include "state/Bag.h"
#include "state/Rules.h"
#include "state/Writable.h"

namespace orv {

using namespace rules;

REGISTER_BEHAVIOUR(ResComponent);

namespace {

// These name the saved documents. Changing one would leave the data saved under the old name
// unread, and the load would start from empty defaults.
constexpr char SaveKey[] = "MyResData";
constexpr char WithheldKey[] = "MyWithheldResData";

// Walks the map in id order, so of several records with the same row the oldest is answered. The
// pointer leads into the map and holds until that record is erased.
template <class Stackable>
const Stackable* FindByRow(const std::map<std::int64_t, Stackable>& records, int dataRowID) {
    for (const auto& [id, record] : records) {
        if (record.DataRowId == dataRowID) return &record;
    }
    return nullptr;
}

// The key is taken from the record itself, so key and ResID cannot differ. A record already stored
// under that id is overwritten.
template <class Stackable>
std::int64_t Insert(std::map<std::int64_t, Stackable>& records, const Stackable& record) {
    records[record.ResID] = record;
    return record.ResID;
}

bool AppendOnce(std::vector<std::int64_t>& ids, std::int64_t resID) {
    if (Contains(ids, resID)) return false;
    ids.push_back(resID);
    return true;
}

template <class Row>
std::optional<ItemInfo> Describe(ResType res, const Row* row) {
    if (!row) return std::nullopt;
    return ItemInfo{res, row->Id, row->NameLanguageKey, row->IconName, row->SellPrice};
}

std::optional<ItemInfo> DescribeGem(GemType gem, int dataRowID) {
    if (gem == GemType::InlayGem) return Describe(ResType::Gem, Tables().GetInlayGemDataRow(dataRowID));
    if (gem == GemType::StrengthGem) return Describe(ResType::Gem, Tables().GetStrengthGemDataRow(dataRowID));
    return std::nullopt;
}

void OnRequestDeleteResByGridNumberEvent(const RequestDeleteResByGridNumberEventArgs& e) {
    // The ids are read from the grids before the event below asks for the grids' contents to be
    // deleted. Only equipment records are erased: for a stackable's id the erase finds nothing,
    // and its record stays.
    for (const int grid : e.GridNumberSet) WriteRes().MyResData().AllEquipmentDatas.erase(Bag::GetBagGridResID(grid));
    Fire<RequestDeleteBagResEventArgs>(e.GridNumberSet);
}

void OnRequestDeleteResEvent(const RequestDeleteResEventArgs& e) {
    // Erases the records alone and tells the bag nothing. Ids that are not equipment are passed
    // over.
    for (const std::int64_t resID : e.ResIDSet) WriteRes().MyResData().AllEquipmentDatas.erase(resID);
}

}  // namespace

// The bounds are compared by enumerator order, so the place of an attribute in the enum decides
// its rounding. A HitRatio of 0.1239 becomes 0.123, an Hp of 57.9 becomes 57, and an attribute
// outside both ranges is returned unchanged.
float RoundAttribute(ObjectAttributeType attribute, float value) {
    using enum ObjectAttributeType;
    if (attribute >= HitRatio && attribute <= CriticalRatio) return ExtendTool::GetKeepFloat(value, 3);
    if (attribute >= Hp && attribute <= Satiety) return static_cast<float>(ToInt(value));
    return value;
}

void ResComponent::OnStart() {
    Subscribe<ReadyInitGameDataEventArgs>(&ResComponent::InitAllData);
    Subscribe<SaveGameDataEventArgs>(&ResComponent::SaveGameData);
    SubscribeAll(*this, OnRequestDeleteResByGridNumberEvent, OnRequestDeleteResEvent);
}

void ResComponent::InitAllData() {
    m_data = MyGameEntry::Setting->GetObject<AllResData>(SaveKey).value_or(AllResData{});
    m_withheld = MyGameEntry::Setting->GetObject<WithheldResData>(WithheldKey).value_or(WithheldResData{});
    // Set only after both documents have been read, because SaveGameData relies on it.
    m_isLoaded = true;
    ClearTemporaryEquipmentData();
}

void ResComponent::SaveGameData() {
    // Without this check, a save before the load would replace the player's saved registry with an
    // empty one.
    if (!m_isLoaded) return;
    MyGameEntry::Setting->SetObject(SaveKey, m_data);
    if (m_withheld.IsEmpty()) {
        // An earlier save may have left a document here. If it stayed, the next load would bring
        // back withheld records that are no longer held.
        MyGameEntry::Setting->RemoveSetting(WithheldKey);
    } else {
        MyGameEntry::Setting->SetObject(WithheldKey, m_withheld);
    }
}

void ResComponent::ClearTemporaryEquipmentData() {
    for (const std::int64_t resID : m_data.TemporaryEquipmentDataSet) {
        // A listed piece may already be gone; erase then answers 0 and nothing is logged.
        if (m_data.AllEquipmentDatas.erase(resID)) EngineLog::Error("清理临时装备数据:{0}", resID);
    }
    m_data.TemporaryEquipmentDataSet.clear();
}

const ResEquipmentData& ResComponent::CreateEquipment(int equipmentDataRowID, int qualityLevel, int strengthenLevel,
                                                      int propertiesLevel, int inlaySlot) {
    // PropertiesLevel is no stored field but the number of random attributes, so `propertiesLevel`
    // works as the number of rolls below.
    ResEquipmentData piece{
        .DataRowId = equipmentDataRowID, .QualityLevel = qualityLevel, .StrengthenLevel = strengthenLevel};
    RollAttributes(piece, propertiesLevel);
    // New slots hold 0, which means empty. A negative count is raised to 0, since resize would
    // take it as a huge unsigned size.
    piece.InlayAttribute.resize(std::max(inlaySlot, 0));
    piece.ResID = GetResSerialID();
    // The record is stored before the event fires, so handlers can already look the piece up by
    // its id. The answer refers to the stored record, not to the local copy.
    Fire<CreadEquipmentSuccessEventArgs>(Insert(m_data.AllEquipmentDatas, piece));
    return At(m_data.AllEquipmentDatas, piece.ResID);
}

void ResComponent::RollAttributes(ResEquipmentData& piece, int count) {
    const auto& candidates = RowOf(piece).RandomAttributeSet;
    // The old attributes go first, so a count of 0 leaves the piece with none.
    piece.RandomAttribute.clear();
    for (int roll = 0; roll < count; ++roll) {
        // Each roll draws from the full candidate list, so one attribute can come up more than
        // once on a piece.
        const auto* picked =
            RandomTool::PickByWeight(candidates, [](const auto& entry) { return entry.second.Weight; });
        // With nothing to pick the rolling ends early, and the piece has fewer attributes than
        // asked for.
        if (!picked) return;
        const auto& [attribute, range] = *picked;
        piece.RandomAttribute.push_back(
            {attribute, RoundAttribute(attribute, Random::Range(range.MinValue, range.MaxValue))});
    }
}

std::int64_t ResComponent::AddPotionCountByDataRowID(int dataRowID) {
    const PotionData* known = GetPotionDataByDataRowID(dataRowID);
    // A serial id is used up only when a new record is made.
    return known ? known->ResID : Insert(m_data.AllPotionDatas, {GetResSerialID(), dataRowID});
}

std::int64_t ResComponent::AddGem(GemType gem, int dataRowID) {
    for (const auto& [id, known] : m_data.AllGemDatas) {
        // Both the gem type and the row must match, so the same row number under two gem types
        // gets two records.
        if (known.Gem == gem && known.DataRowId == dataRowID) return id;
    }
    return Insert(m_data.AllGemDatas, {GetResSerialID(), gem, dataRowID});
}

std::int64_t ResComponent::AddGeneralRes(int dataRowID) {
    const GeneralResData* known = GetGeneralResDataByDataRowID(dataRowID);
    return known ? known->ResID : Insert(m_data.AllGeneralResDatas, {GetResSerialID(), dataRowID});
}

ResType ResComponent::GetResType(std::int64_t resID) const {
    // The counter holds the next id to hand out, so a greater one cannot belong to a record.
    // Partner ids come from the same counter but lie in none of these maps, so they end as Null
    // too.
    if (resID > m_data.ResSerialID) return ResType::Null;
    if (m_data.AllEquipmentDatas.contains(resID)) return ResType::Equipment;
    if (m_data.AllPotionDatas.contains(resID)) return ResType::Potion;
    if (m_data.AllGemDatas.contains(resID)) return ResType::Gem;
    if (m_data.AllGeneralResDatas.contains(resID)) return ResType::GeneralRes;
    return ResType::Null;
}

int ResComponent::GetDataRowID(std::int64_t resID) const {
    if (const auto* piece = orv::Find(m_data.AllEquipmentDatas, resID)) return piece->DataRowId;
    if (const auto* potion = GetPotionData(resID)) return potion->DataRowId;
    if (const auto* gem = GetGemData(resID)) return gem->DataRowId;
    if (const auto* general = GetGeneralResData(resID)) return general->DataRowId;
    return 0;
}

const ResEquipmentData* ResComponent::GetEquipmentData(std::int64_t resID) const {
    return orv::Find(m_data.AllEquipmentDatas, resID);
}

const PotionData* ResComponent::GetPotionData(std::int64_t resID) const {
    return orv::Find(m_data.AllPotionDatas, resID);
}

const GemData* ResComponent::GetGemData(std::int64_t resID) const { return orv::Find(m_data.AllGemDatas, resID); }

const GeneralResData* ResComponent::GetGeneralResData(std::int64_t resID) const {
    return orv::Find(m_data.AllGeneralResDatas, resID);
}

const PotionData* ResComponent::GetPotionDataByDataRowID(int dataRowID) const {
    return FindByRow(m_data.AllPotionDatas, dataRowID);
}

const GemData* ResComponent::GetGemDataByDataRowID(int dataRowID) const {
    // Matches the row alone, not the gem type as AddGem does.
    return FindByRow(m_data.AllGemDatas, dataRowID);
}

const GeneralResData* ResComponent::GetGeneralResDataByDataRowID(int dataRowID) const {
    return FindByRow(m_data.AllGeneralResDatas, dataRowID);
}

std::int64_t ResComponent::GetGeneralResID(int dataRowID) const {
    const GeneralResData* record = GetGeneralResDataByDataRowID(dataRowID);
    // 0 can stand for none because the counter starts at 1.
    return record ? record->ResID : 0;
}

std::int64_t ResComponent::GetGemResID(int dataRowID) const {
    const GemData* record = GetGemDataByDataRowID(dataRowID);
    return record ? record->ResID : 0;
}

std::optional<ItemInfo> ResComponent::GetItemInfo(std::int64_t resID) const {
    // A gem's record knows its own type, so the right table is chosen from it; the overload by row
    // has to ask the tables for the type. An id with no record reaches that overload as Null and
    // gives none.
    if (const GemData* gem = GetGemData(resID)) return DescribeGem(gem->Gem, gem->DataRowId);
    return GetItemInfo(GetResType(resID), GetDataRowID(resID));
}

std::optional<ItemInfo> ResComponent::GetItemInfo(ResType res, int dataRowID) {
    switch (res) {
        case ResType::Equipment: return Describe(res, Tables().GetEquipment(dataRowID));
        case ResType::Gem: return DescribeGem(Tables().GetGemType(dataRowID), dataRowID);
        case ResType::Potion: return Describe(res, Tables().GetPotion(dataRowID));
        case ResType::GeneralRes: return Describe(res, Tables().GetGeneralResDataRow(dataRowID));
        default: return std::nullopt;
    }
}

std::string ResComponent::GetResSpriteIcon(std::int64_t resID) const {
    return GetItemInfo(resID).value_or(ItemInfo{}).IconName;
}

std::string ResComponent::GetResSpriteIcon(ResType res, int dataRowID) {
    return GetItemInfo(res, dataRowID).value_or(ItemInfo{}).IconName;
}

bool ResComponent::AddTemporaryEquipmentResID(std::int64_t resID) {
    // Listing an id leaves the piece in play until the next load, when ClearTemporaryEquipmentData
    // erases its record.
    return AppendOnce(m_data.TemporaryEquipmentDataSet, resID);
}

bool ResComponent::RemoveTemporaryEquipmentResID(std::int64_t resID) {
    // A piece taken off the list survives the next load.
    return std::erase(m_data.TemporaryEquipmentDataSet, resID) > 0;
}

bool ResComponent::AddCachedEquipmentResID(std::int64_t resID) {
    return AppendOnce(m_data.CachedEquipmentDataSet, resID);
}

bool ResComponent::RemoveCachedEquipmentResID(std::int64_t resID) {
    return std::erase(m_data.CachedEquipmentDataSet, resID) > 0;
}

}  // namespace orv
