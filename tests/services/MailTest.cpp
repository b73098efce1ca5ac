/*
 * Serves mail lists, pictures and gift codes from the loopback address and checks what the mailbox
 * shows, grants and keeps from one launch to the next. The Mail fixture publishes empty lists
 * before the game starts; a test then replaces them and either launches the game or refreshes.
 * Claims and codes are sent as events and judged by their tips, the bag and the gold. Picture
 * budgets are set once the game exists but before the login, ahead of the reading of pictures.
 * Some tests call the list and code readers directly, without a game.
 */
#include <SDL2/SDL_image.h>

#include <atomic>
#include <set>
#include <thread>

#include "common/UIExtension.h"
#include "data/UIFormId.h"
#include "engine/Device.h"
#include "engine/Stage.h"
#include "framework/Json.h"
#include "services/GiftCode.h"
#include "services/LoopbackStore.h"
#include "services/MailBoxComponent.h"
#include "services/ServiceSupport.h"
#include "services/ServiceTest.h"
#include "shell/GameManagerComponent.h"
#include "state/Access.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/Writable.h"

namespace orv {
namespace {

constexpr int Potion = 10000002, Ore = 10001, Hat = 100000011;
constexpr char MailPath[] = "/Pellwick/TapTap/Android/MailBox/MailBox.txt";
constexpr char GiftPath[] = "/Pellwick/TapTap/Android/Gift/Gift.txt";

MailBoxComponent& Box() { return *MyGameEntry::MyMailBox; }
int InBag(int row) { return Bag::GetBagResCountByDataRowID(row); }

class Mail : public ServiceTest {
protected:
    Mail() {
        // Done in the constructor, when the server member is already up and its port is known, and
        // before a test body starts the game.
        Configure(Format(R"({"GameManager": {"RemoteListHost": "{0}/"} })", m_server.Address()));
        Publish({});
        m_server.Put(GiftPath, ToJson(GiftData{}));
    }

    void Publish(const std::vector<MailBoxItemInfo>& mails) {
        MailBoxItemInfoDataSet list;
        for (const MailBoxItemInfo& mail : mails) list.MailBoxItemSet.push_back({{{"ChineseSimplified", mail}}});
        m_server.Put(MailPath, ToJson(list));
    }
    void Refresh() {
        Fire<RequestDownLoadMailBoxEventArgs>();
        Game().Wait(1);
    }
    // Locks the free grids that come after the first ones, as many as given. The number falls only
    // at a free grid: with 2, the first two find 2 and 1 and stay open, the third finds 0 and is
    // locked.
    void LeaveFreeGrids(int count) {
        for (auto& [id, grid] : Write().Bag()) {
            if (grid.IsFree() && count-- <= 0) grid.IsLock = true;
        }
    }
    std::vector<std::string> Claim(int id) {
        return TipsOf([id] { Fire<RequestMailContentConfirmEventArgs>(id); });
    }
    std::vector<std::string> Enter(const std::string& text) {
        return TipsOf([&] { Fire<RequestExcuteCDKeyEventArgs>(text); });
    }
    // Settling first brings gold that is still outstanding into the sum, so that two readings can
    // be compared exactly.
    std::int64_t Gold() {
        Economy::SettleAllGold();
        return State().CurrentHeroGold();
    }

    /// The names of the picture files in the data folder.
    std::set<std::string> PictureFiles() const {
        std::set<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(m_data.Path())) {
            if (file.path().filename().string().starts_with("MailBox_")) names.insert(file.path().filename());
        }
        return names;
    }
    static std::string Sheet(const char* name) {
        return Assets::Read(Format("Assets/GameMain/UI/SpriteAtlas/{0}.png", name));
    }

    LoopbackStore m_server;
};

using ShippedMail = ServiceTest;

TEST_F(ShippedMail, TheWelcomeMailIsReadAndClaimedOnceInTheForm) {
    StartGame(Game());
    const int potions = InBag(10000001);
    const std::int64_t gold = State().CurrentHeroGold();
    EXPECT_TRUE(Box().HasNotReadMail());
    UIExtension::OpenUIForm(UIFormId::MailBoxUIForm);
    Game().Until("MailBoxUIForm/m_img");
    EXPECT_FALSE(Box().HasNotReadMail());
    Game().Tap("MailBoxUIForm/m_btnConfirm");
    EXPECT_THAT(Game().TextOf("m_txtConfirmStatus"), HasSubstr(Localize("Confirmed")));
    Game().Wait(5);
    EXPECT_EQ(State().CurrentHeroGold(), gold + 2000);

    Quit();
    StartGame(Game());
    // A second claim after a restart, sent without the form: the mail is already confirmed, so the
    // potions stay at 20 more and do not reach 40.
    Fire<RequestMailContentConfirmEventArgs>(1);
    EXPECT_EQ(InBag(10000001), potions + 20);
    EXPECT_TRUE(GiftCode::Parse(At(Box().GiftInfo.value().GiftList, 0), "anybody"));
}

TEST_F(Mail, TheFormStartsAtTheSmallestIdAndCopesWithNoMailOrTooManyAttachments) {
    ReachLogin();
    UIExtension::OpenUIForm(UIFormId::MailBoxUIForm);
    Game().Until("MailBoxUIForm/m_goContentEmpty");
    Game().Tap("MailBoxUIForm/m_btnClose");

    const std::vector<RewardResourcePreviewData> many(30, {RewardType::Potion, Potion, 1});
    // Mail 7 comes first in the list, yet the form opens at 3. The attachments of mail 3 name a
    // row and a type that the game does not have, and the form must still open.
    Publish({{.ID = 7, .Content = "seven", .AllResDataSet = many},
             {.ID = 3, .Content = "three", .AllResDataSet = {{RewardType::Potion, 5, 1}, {RewardType{9}, 1, 1}}}});
    Refresh();
    UIExtension::OpenUIForm(UIFormId::MailBoxUIForm);
    EXPECT_THAT(Game().TextOf("MailBoxUIForm/m_txtContent"), HasSubstr("three"));
    EXPECT_FALSE(Box().IsReaded(7));
    Game().Tap("MailBoxTitleItem[0]/m_btnTitle");
    EXPECT_THAT(Game().TextOf("MailBoxUIForm/m_txtContent"), HasSubstr("seven"));
    EXPECT_FALSE(Game().Find("m_goReaded"));

    Input& pointer = Stage::Current().GetInput();
    // A press and release at this point closes the form, without its close button being tapped.
    pointer.MovePointer({320, 20});
    pointer.PressPointer();
    pointer.ReleasePointer();
    EXPECT_FALSE(Game().Find("MailBoxUIForm"));
}

TEST_F(Mail, ABrokenListIsTriedFourTimesAndForgetsNothingWhileAGoodOneIsMerged) {
    Publish({{.ID = 1}, {.ID = 2}});
    ReachLogin();
    Claim(1);
    // Empty text, a page, and JSON that holds no list. Even {} counts as broken and not as an
    // empty list, or the confirmed mail would be forgotten.
    for (const char* rubbish : {"", "<html>", "null", "{}", R"({"MailBoxItemSet": 3})"}) {
        m_server.Put(MailPath, rubbish);
        // Drops earlier requests, so that the four counted belong to this refresh: the first try
        // and three repeats.
        m_server.TakeRequests();
        Refresh();
        EXPECT_EQ(m_server.TakeRequests().size(), 4u) << rubbish;
        EXPECT_TRUE(Box().IsConfirmed(1));
    }
    // A good list decides which mails exist: 2 goes and 3 comes, while 1 keeps its confirmed
    // state.
    Publish({{.ID = 3}, {.ID = 1}});
    Refresh();
    EXPECT_TRUE(Box().IsConfirmed(1));
    EXPECT_FALSE(Box().HasMailID(2));
    EXPECT_TRUE(Box().HasMailID(3));
}

TEST_F(Mail, AClaimNeedsRoomForEveryUnitAndGrantsOnlySoundAttachments) {
    // The hat takes one grid and the 1500 potions take two, so two free grids refuse the claim and
    // three accept it. The gold is too large for 32 bits.
    Publish({{.ID = 1,
              .Gold = 5'000'000'001,
              .AllResDataSet = {{RewardType::Potion, Potion, 1500}, {RewardType::Equipment, Hat, 9}}},
             {.ID = 2,
              .AllResDataSet = {{RewardType::GeneralRes, Ore, -5},
                                {RewardType::GeneralRes, Ore, (1LL << 32) + 5},
                                {RewardType::Equipment, 5, 1},
                                {RewardType::InlayGem, 5, 1}}}});
    StartGame(Game());
    const std::int64_t gold = Gold();
    // Nothing in mail 2 is sound: a negative amount, one that would shrink to 5 if cut to 32 bits,
    // and two rows that do not exist. With nothing granted, no reward window opens.
    Claim(2);
    EXPECT_EQ(InBag(Ore), 0);
    EXPECT_FALSE(MyGameEntry::MyGameManager->IsWaitingOrOpened(UIFormId::RewardResourceUIForm));

    const GridSet bag = State().Bag();
    LeaveFreeGrids(2);
    EXPECT_THAT(Claim(1), ElementsAre(Localize("Backpack space is insufficient")));
    // A refused claim is refused whole: no gold is paid and the mail stays claimable.
    EXPECT_FALSE(Box().IsConfirmed(1));
    EXPECT_EQ(Gold(), gold);

    // Putting the bag back undoes the locks, so that three grids can be left free this time.
    Write().Bag() = bag;
    LeaveFreeGrids(3);
    Claim(1);
    EXPECT_EQ(InBag(Potion), 1500);
    // An equipment attachment gives one piece, though the mail says 9.
    EXPECT_EQ(InBag(Hat), 1);
    EXPECT_EQ(Gold(), gold + 5'000'000'001);
}

TEST_F(Mail, APictureIsFetchedOnceAndAgainWhenItsAddressHasChanged) {
    // Plays one launch: publishes mail 1 with the picture's address, waits for the list before the
    // login, and answers the picture's width, which is 0 if there is none. It quits at the end, so
    // the next call depends on what was kept on the disk.
    const auto launchWith = [&](const std::string& name) {
        Publish({{.ID = 1, .ImageURL = m_server.Address() + name}});
        Game().WaitFor([] { return Box().MailBoxInfo.has_value(); });
        ReachLogin();
        const float width = Box().GetMailImage(1, Language::ChineseSimplified).Size().x;
        Quit();
        return width;
    };
    const auto sheet = [](const char* name) {
        return Assets::Read(Format("Assets/GameMain/UI/SpriteAtlas/{0}.png", name));
    };
    m_server.Put("/old.png", sheet("Avatar"));
    const float oldWidth = launchWith("/old.png");
    EXPECT_GT(oldWidth, 0);
    // The address stays the same but no longer yields a picture, so an equal width proves that the
    // kept file was used.
    m_server.Put("/old.png", "gone");
    EXPECT_EQ(launchWith("/old.png"), oldWidth);

    // Nothing can be fetched from the new address yet, and the picture of the old one must not be
    // shown in its place.
    EXPECT_EQ(launchWith("/new.png"), 0);
    m_server.Put("/new.png", sheet("WelcomeMail"));
    EXPECT_GT(launchWith("/new.png"), oldWidth);
}

TEST_F(Mail, AMailListedAfterTheLaunchIsClaimedAndKeptThoughItsPictureWaitsForTheNextLaunch) {
    StartGame(Game());
    m_server.Put("/late.png", Sheet("WelcomeMail"));
    Publish({{.ID = 4, .ImageURL = m_server.Address() + "/late.png", .Gold = 300}});
    Refresh();
    ASSERT_TRUE(Box().HasMailID(4));
    // Pictures are looked for when the game's data is first read, so this one is shown from the next launch on; the
    // claim does not wait for it.
    const std::int64_t gold = Gold();
    Claim(4);
    EXPECT_TRUE(Box().IsConfirmed(4));
    EXPECT_EQ(Gold(), gold + 300);

    Quit();
    StartGame(Game());
    ASSERT_TRUE(Game().WaitFor([] { return bool(Box().GetMailImage(4, Language::ChineseSimplified)); }));
    EXPECT_TRUE(Box().IsConfirmed(4));
    // Already claimed in the launch before, so it pays nothing more.
    Claim(4);
    EXPECT_EQ(Gold(), gold + 300);
}

TEST_F(Mail, PicturesAreScaledToTheFormAsTheyAreReadAndNoneIsShownBeyondTheBudget) {
    const std::filesystem::path file = m_data.Path() / "wide.png";
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> wide(
        SDL_CreateRGBSurfaceWithFormat(0, 3000, 1000, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    ASSERT_EQ(IMG_SavePNG(wide.get(), file.c_str()), 0);
    m_server.Put("/wide.png", ReadFile(file).value());
    std::vector<MailBoxItemInfo> mails;
    for (int id = 1; id <= 3; ++id) mails.push_back({.ID = id, .ImageURL = m_server.Address() + "/wide.png"});
    Publish(mails);

    // Creates the game, so that its mailbox can be given a budget before the login.
    Game();
    // 3000 x 1000 is scaled by 0.24 to 720 x 240. At 4 bytes a pixel that is 691,200 bytes, and
    // the budget below holds two of the three pictures.
    const Vec2 fitted(720, 240);
    Box().PictureBudget = 2 * 720 * 240 * 4;
    ReachLogin();
    Game().Wait(1);
    std::vector<Vec2> shown;
    for (int id = 1; id <= 3; ++id) shown.push_back(Box().GetMailImage(id, Language::ChineseSimplified).Size());
    // Which of the three goes without is left open, as the fetches may end in any order.
    EXPECT_THAT(shown, testing::UnorderedElementsAre(fitted, fitted, Vec2()));
    EXPECT_EQ(PictureFiles().size(), 2u) << "the one not shown is not kept";
}

TEST_F(Mail, FifteenThousandMailsWithLongAddressesLeaveASaveThatTheNextLaunchReads) {
    std::vector<MailBoxItemInfo> mails;
    // Fills the address up to exactly 1100 bytes, the slash included. All 15,000 would take 16.5
    // MB; the 1000 that are kept take about 1.1 MB, which leaves the save below the 2 MiB checked
    // after quitting.
    const std::string address = m_server.Address() + "/" + std::string(1100 - m_server.Address().size() - 1, 'p');
    for (int id = 1; id <= 15'000; ++id) mails.push_back({.ID = id, .ImageURL = address});
    Publish(mails);
    ReachLogin();
    EXPECT_TRUE(Game().WaitFor([] { return Box().MailBoxInfo.has_value(); }));
    EXPECT_EQ(Box().GetListedMails().size(), std::size_t(MailBoxComponent::MostMails));
    EXPECT_TRUE(Game().Logged().Has("The last 14000 are left out."));
    Quit();

    EXPECT_LT(FileText("Orvanthe.dat").size(), std::size_t(2 << 20));
    ReachLogin();
    EXPECT_EQ(Box().MyData.value().MailDataSet.size(), std::size_t(MailBoxComponent::MostMails));
    EXPECT_TRUE(Box().HasMailID(MailBoxComponent::MostMails));
    EXPECT_FALSE(Box().HasMailID(MailBoxComponent::MostMails + 1));
}

TEST_F(Mail, PicturesAreFetchedAFewAtATimeAndNoneOfMoreBytesThanTheBound) {
    // A picture with bytes after its end, which no decoder reads.
    const std::string picture = Sheet("Avatar");
    const std::string atTheBound = picture + std::string(Services::MostPictureBytes - picture.size(), '\0');
    // Atomic, as the server answers on several threads while the test reads.
    std::atomic<int> fetching = 0, mostFetching = 0, fetched = 0;
    httplib::Server pictures;
    pictures.Get("/(.*)", [&](const httplib::Request& request, httplib::Response& answer) {
        mostFetching = std::max(mostFetching.load(), ++fetching);
        // Holds each request long enough for others to overlap with it; otherwise the highest
        // number might not reach the bound.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const std::string name = request.matches[1];
        answer.set_content(name == "at" ? atTheBound : name == "over" ? atTheBound + '\0' : picture, "image/png");
        --fetching;
        ++fetched;
    });
    pictures.set_keep_alive_max_count(1);
    const int port = pictures.bind_to_any_port("127.0.0.1");
    // The thread joins when it goes out of scope, so the server has to be stopped before the test
    // ends.
    std::jthread serving([&] { pictures.listen_after_bind(); });
    std::vector<MailBoxItemInfo> mails;
    for (int id = 1; id <= 7; ++id) {
        // Mails 1 to 5 have small pictures, 6 has exactly the permitted bytes and 7 one byte more.
        const char* name = id == 6 ? "at" : id == 7 ? "over" : "small";
        mails.push_back({.ID = id, .ImageURL = Format("http://127.0.0.1:{0}/{1}", port, name)});
    }
    Publish(mails);
    ReachLogin();
    const auto shown = [](int id) { return bool(Box().GetMailImage(id, Language::ChineseSimplified)); };
    EXPECT_TRUE(Game().WaitFor([&] { return fetched == 7 && shown(6); }));
    Game().Wait(1);
    pictures.stop();

    EXPECT_EQ(mostFetching, MailBoxComponent::MostPictureFetches);
    for (int id = 1; id <= 6; ++id) EXPECT_TRUE(shown(id)) << id;
    EXPECT_FALSE(shown(7));
    EXPECT_EQ(PictureFiles().size(), 6u);
    // The file holds the bytes as they were fetched, padding included, and not the picture written
    // anew.
    EXPECT_EQ(FileText("MailBox_6_ChineseSimplified.png"), atTheBound);
}

TEST_F(Mail, PictureFilesKeepWithinTheirRoomOnTheDiskAndLeaveWithTheirMail) {
    const std::string picture = Sheet("Avatar");
    m_server.Put("/picture.png", picture);
    const auto publish = [&](std::vector<int> ids) {
        std::vector<MailBoxItemInfo> mails;
        for (const int id : ids) mails.push_back({.ID = id, .ImageURL = m_server.Address() + "/picture.png"});
        Publish(mails);
    };
    const auto launch = [&] {
        Game();
        // Room for two files of the three. This budget limits what is kept and not what is shown,
        // so all three pictures appear in the first launch.
        Box().PictureDiskBudget = 2 * picture.size();
        Game().WaitFor([] { return Box().MailBoxInfo.has_value(); });
        ReachLogin();
        Game().Wait(1);
    };
    publish({1, 2, 3});
    launch();
    for (int id = 1; id <= 3; ++id) EXPECT_TRUE(Box().GetMailImage(id, Language::ChineseSimplified)) << id;
    const std::set<std::string> kept = PictureFiles();
    EXPECT_EQ(kept.size(), 2u);
    Quit();

    // Mail 1 has left the list, and so the picture that was not kept finds room.
    publish({2, 3});
    launch();
    EXPECT_THAT(PictureFiles(), ElementsAre("MailBox_2_ChineseSimplified.png", "MailBox_3_ChineseSimplified.png"));
    EXPECT_TRUE(Box().GetMailImage(3, Language::ChineseSimplified));
}

TEST(MailPicture, OneWhoseWholeWouldTakeTooMuchMemoryIsNotReadAtAll) {
    const TemporaryFolder folder;
    const auto png = [&](int width, int height) {
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
        const std::filesystem::path file = folder.Path() / "picture.png";
        EXPECT_EQ(IMG_SavePNG(surface.get(), file.c_str()), 0);
        return ReadFile(file).value();
    };
    EXPECT_EQ(Sprite::FromImageBytes(png(3000, 1000), MailBoxComponent::PictureFit).Size(), Vec2(720, 240));
    // 80 MB whole, and as much again inside the decoder, for a picture shown at 720 x 576.
    EXPECT_FALSE(Sprite::FromImageBytes(png(5000, 4000), MailBoxComponent::PictureFit));
}

TEST(MailList, KeepsTheFirstMailsUpToTheBoundOfIdsAndOnlyAddressesThatTheSaveCanHold) {
    constexpr int most = MailBoxComponent::MostMails;
    constexpr std::size_t longest = MailBoxComponent::MostImageURLBytes;
    // The part before the filling has 9 bytes, so the whole address has exactly the number asked
    // for.
    const auto address = [](std::size_t bytes) { return "http://a/" + std::string(bytes - 9, 'p'); };
    struct Read {
        std::vector<int> ids;
        std::vector<std::string> addresses;
        int cutMails = 0, cutAddresses = 0;
    };
    // Sends the list through its JSON text and flattens the kept entries in their order, one for
    // each language of a mail.
    const auto read = [](const MailBoxItemInfoDataSet& list) {
        MailBoxComponent::MailListCuts cuts;
        Read result;
        for (const auto& mail : MailBoxComponent::ReadMailList(ToJson(list), &cuts).MailBoxItemSet) {
            for (const auto& [language, entry] : mail.MailBoxData) {
                result.ids.push_back(entry.ID);
                result.addresses.push_back(entry.ImageURL);
            }
        }
        result.cutMails = cuts.Mails;
        result.cutAddresses = cuts.Addresses;
        return result;
    };
    const auto mail = [](int id, std::string url = {}) { return MailBoxItemInfo{.ID = id, .ImageURL = url}; };

    MailBoxItemInfoDataSet list;
    for (int id = 1; id < most; ++id) list.MailBoxItemSet.push_back({{{"ChineseSimplified", mail(id)}}});
    // The mail that reaches the bound has one id in two languages.
    list.MailBoxItemSet.push_back(
        {{{"ChineseSimplified", mail(most, address(longest))}, {"English", mail(most, address(longest + 1))}}});
    Read kept = read(list);
    // One entry more than the bound and still nothing cut, because the bound counts different ids.
    // The address that is a byte too long is emptied, but its mail stays.
    EXPECT_EQ(kept.ids.size(), std::size_t(most + 1));
    EXPECT_EQ(kept.cutMails, 0);
    EXPECT_THAT(std::vector(kept.addresses.end() - 2, kept.addresses.end()), ElementsAre(address(longest), ""));
    EXPECT_EQ(kept.cutAddresses, 1);

    // Known ids only: still within the bound.
    list.MailBoxItemSet.push_back({{{"ChineseSimplified", mail(2, "http://a/\nb")}}});
    kept = read(list);
    EXPECT_EQ(kept.ids.back(), 2);
    EXPECT_EQ(kept.addresses.back(), "") << "a control character";
    EXPECT_EQ(kept.cutAddresses, 2);

    // One new id among known ones takes the mail past the bound, and every mail after it goes too.
    list.MailBoxItemSet.push_back({{{"ChineseSimplified", mail(1)}, {"English", mail(most + 1)}}});
    list.MailBoxItemSet.push_back({{{"ChineseSimplified", mail(3)}}});
    kept = read(list);
    // The entries are the most - 1 single ones, the mail in two languages and the repeated id 2.
    // Mail 3 is known but comes after the cut, so two mails are missing.
    EXPECT_EQ(kept.ids.size(), std::size_t(most + 2));
    EXPECT_EQ(kept.ids.back(), 2);
    EXPECT_EQ(kept.cutMails, 2);
}

TEST(MailList, BoundsAnAddressAsTheSaveWritesIt) {
    // A quote or a backslash takes two bytes in the save.
    constexpr std::size_t longest = MailBoxComponent::MostImageURLBytes;
    // For a bound of 1009 this makes 500 quotes, written as 9 + 1000 = 1009 bytes; one character
    // more makes 1011. The second address is shorter than the bound before escaping, so only its
    // written length can refuse it.
    const std::string within = "http://a/" + std::string((longest - 9) / 2, '"');
    const std::string over = "http://a/" + std::string((longest - 9) / 2 + 1, '\\');
    ASSERT_LT(over.size(), longest);
    MailBoxItemInfoDataSet list;
    for (const auto& [id, address] : {std::pair(1, within), std::pair(2, over)})
        list.MailBoxItemSet.push_back({{{"ChineseSimplified", MailBoxItemInfo{.ID = id, .ImageURL = address}}}});
    MailBoxComponent::MailListCuts cuts;
    const MailBoxItemInfoDataSet kept = MailBoxComponent::ReadMailList(ToJson(list), &cuts);
    EXPECT_EQ(kept.MailBoxItemSet.at(0).MailBoxData.begin()->second.ImageURL, within);
    EXPECT_EQ(kept.MailBoxItemSet.at(1).MailBoxData.begin()->second.ImageURL, "");
    EXPECT_EQ(cuts.Addresses, 1);
    // The 64 bytes are the allowance for the rest of a saved mail beside its address.
    EXPECT_LE(ToJson(MailBoxData{1, within, MailStatus::Confirmed}).size(), longest + 64);
}

TEST(GiftList, LeavesOutCodesLongerThanTheSaveKeeps) {
    // A code at the bound stays, one a byte longer goes, and those after it are still read.
    const std::string longest(MailBoxComponent::MostGiftCodeBytes, 'g');
    const GiftData list = MailBoxComponent::ReadGiftList(ToJson(GiftData{{longest, longest + "g", "short"}}));
    EXPECT_THAT(list.GiftList, ElementsAre(longest, "short"));
}

TEST(GiftCodeTest, ReadsTheTwoFormsAndRefusesTheRest) {
    // A common code needs a further word at its end; a code for one user has none and holds only
    // for the id given. Gold has no row and may exceed 32 bits, and equipment counts as one piece.
    // Amounts of 0 or less are refused, as is 2147483648 for a resource with a row. Spaces and
    // capitals have to match exactly.
    const std::pair<const char*, std::optional<GiftCode>> cases[] = {
        {"Gift_Common_Gold 5000000000 x", GiftCode{ResType::Null, 0, 5'000'000'000}},
        {"Gift_Common_Equipment 7 x", GiftCode{ResType::Equipment, 7, 1}},
        {"Gift_Common_Gem 7 3 x y", GiftCode{ResType::Gem, 7, 3}},
        {"Gift_UserID_me Potion 7 3", GiftCode{ResType::Potion, 7, 3}},
        {"Gift_UserID_you Potion 7 3", {}},
        {"Gift_Common_Gold 5", {}},
        {"Gift_Common_Potion 7 3", {}},
        {"Gift_Common_Gold  5 x", {}},
        {"Gift_Common_Gold 0 x", {}},
        {"Gift_Common_GeneralRes 7 -3 x", {}},
        {"Gift_Common_GeneralRes 7 2147483648 x", {}},
        {"Gift_Common_gold 5 x", {}},
        {"Gift_Common_", {}},
        {"Gold 5 x", {}},
    };
    for (const auto& [code, gift] : cases) EXPECT_EQ(GiftCode::Parse(code, "me"), gift) << code;
}

TEST_F(Mail, AListedCodeGrantsOnceAndARefusedOneStaysClaimable) {
    // The second code is well formed and listed, but its row does not exist, so it fails when it
    // is granted and not when it is read.
    const std::string potions = "Gift_Common_Potion 10000002 3 a", unknown = "Gift_Common_Potion 5 3 a";
    m_server.Put(GiftPath, ToJson(GiftData{{potions, unknown}}));
    StartGame(Game());
    // Well formed but not listed: it is passed over without a tip.
    EXPECT_THAT(Enter("Gift_Common_Potion 10000002 3 b"), ElementsAre());
    EXPECT_THAT(Enter(unknown), ElementsAre(Localize("ClaimGiftFail")));
    const GridSet bag = State().Bag();
    LeaveFreeGrids(0);
    EXPECT_THAT(Enter(potions), ElementsAre(Localize("Backpack space is insufficient")));
    Write().Bag() = bag;
    EXPECT_THAT(Enter(potions), ElementsAre(Localize("ClaimGiftSuccess")));
    EXPECT_THAT(Enter(potions), ElementsAre(Localize("IsClaimedGift")));
    EXPECT_EQ(InBag(Potion), 3);
    // Only the granted code is stored as claimed; the one that failed is not, and so can be
    // entered again.
    EXPECT_THAT(Game().Dump("MyMailBoxData"), HasSubstr(Format(R"("CalimedGiftSet":["{0}"])", potions)));
}

TEST_F(Mail, CommandsAreForGameMastersButAnybodyMayCopyTheirId) {
    StartGame(Game());
    Enter("CopyUserID");
    EXPECT_EQ(Device::Clipboard(), MyGameEntry::MyTap->UserID());
    // For an ordinary player the command gives neither ore nor a tip.
    EXPECT_THAT(Enter("addgeneralres_10001"), ElementsAre());
    EXPECT_EQ(InBag(Ore), 0);

    MyGameEntry::MyGameManager->SetGMList(GMListData{{MyGameEntry::MyTap->UserID()}});
    // Each is spoiled in one place: a trailing underscore, a negative amount, an unknown row, a
    // word for a number, a suit that does not exist, a letter before the name.
    for (const char* bad : {"addgeneralres_10001_", "addgeneralres_10001_-4", "addpotion_5", "setgamespeed_fast",
                            "addsoldierequipmentsuit_10", "xenabledebug"}) {
        EXPECT_THAT(Enter(bad), ElementsAre()) << bad;
    }
    for (const char* command : {"AddGeneralRes_10001", "addgeneralres_10001_50", "addsoldierequipmentsuit_2"})
        Enter(command);
    // Without an amount the command gives 1000, and the second one adds 50. Capitals in a command
    // make no difference.
    EXPECT_EQ(InBag(Ore), 1050);
    EXPECT_EQ(InBag(Hat) + InBag(Hat + 9), 2);
    EXPECT_EQ(InBag(Hat + 10), 0);
    EXPECT_THAT(Enter("enableignoreads"), ElementsAre("启用忽略广告：True"));
    EXPECT_THAT(Enter("setgamespeed_2.5"), ElementsAre("设置游戏速度：2.5"));
}

}  // namespace
}  // namespace orv
