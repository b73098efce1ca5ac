#pragma once

#include <map>
#include <vector>

#include "data/Enums.h"
#include "engine/Enum.h"
#include "framework/Component.h"

namespace orv {

/// Saved as "GuideData".
struct GuideData {
    /// The opening story has been closed once.
    bool ShowBackGroundStory = false;
    /// The professions that have had their starter kit.
    std::map<HeroProfessionType, bool> AddResStatus;
};
BOOST_DESCRIBE_STRUCT(GuideData, (), (ShowBackGroundStory, AddResStatus))

/// Gold needs no row. Equipment is one piece, whatever the count.
struct NewPlayerGiftData {
    RewardType Reward{};
    int DataRowID = 0;
    std::int64_t Count = 0;
};
BOOST_DESCRIBE_STRUCT(NewPlayerGiftData, (), (Reward, DataRowID, Count))

struct NewPlayerGiftDataSet {
    /// The pack's own row of GeneralRes.
    int GiftID = 0;
    std::vector<NewPlayerGiftData> AllGiftsSet;
};
BOOST_DESCRIBE_STRUCT(NewPlayerGiftDataSet, (), (GiftID, AllGiftsSet))

/// Configs/GiftPacks.json.
struct AllNewPlayerGiftData {
    std::vector<NewPlayerGiftDataSet> GiftSet;
};
BOOST_DESCRIBE_STRUCT(AllNewPlayerGiftData, (), (GiftSet))

/// Looks after a new player: the opening story, once; a starter kit for each profession; and the gift packs.
class GuideComponent : public Component<GuideComponent> {
public:
    GuideData MyData;
    AllNewPlayerGiftData AllGiftSet;

    /// Pays out a pack. False, with nothing given, for an unknown pack or a bag with too little room.
    bool OpenGift(int giftID);

protected:
    void OnStart() override;

private:
    void InitAllData();
    void OnRequestStartGuideEvent();
    void OnShowHeroSuccessEvent();
};

}  // namespace orv
