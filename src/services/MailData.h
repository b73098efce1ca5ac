// The remote mail and gift-code lists, and what the save remembers of them. Member names are the JSON keys.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "engine/OrderedMap.h"

namespace orv {

/// One attachment. An attachment of gold needs no row.
struct RewardResourcePreviewData {
    RewardType Reward{};
    int DataRowID{};
    std::int64_t Count{};
};
BOOST_DESCRIBE_STRUCT(RewardResourcePreviewData, (), (Reward, DataRowID, Count))

/// One mail in one language. Its ID is the same in all.
struct MailBoxItemInfo {
    int ID{};
    std::string Title;
    std::string Content;
    std::string ImageURL;
    std::int64_t Gold{};
    std::vector<RewardResourcePreviewData> AllResDataSet;
    std::string Author;
    std::string DateTime;
};
BOOST_DESCRIBE_STRUCT(MailBoxItemInfo, (), (ID, Title, Content, ImageURL, Gold, AllResDataSet, Author, DateTime))

struct MailBoxItemInfoDatas {
    /// By language name, so that a list may hold languages that this version does not know.
    OrderedMap<std::string, MailBoxItemInfo> MailBoxData;
};
BOOST_DESCRIBE_STRUCT(MailBoxItemInfoDatas, (), (MailBoxData))

struct MailBoxItemInfoDataSet {
    std::vector<MailBoxItemInfoDatas> MailBoxItemSet;
};
BOOST_DESCRIBE_STRUCT(MailBoxItemInfoDataSet, (), (MailBoxItemSet))

struct GiftData {
    std::vector<std::string> GiftList;
};
BOOST_DESCRIBE_STRUCT(GiftData, (), (GiftList))

/// The player's state of one mail.
struct MailBoxData {
    int ID{};
    /// The address that the cached picture came from.
    std::string ImageURL;
    MailStatus Status{};
};
BOOST_DESCRIBE_STRUCT(MailBoxData, (), (ID, ImageURL, Status))

struct MailBoxDataSet {
    std::vector<MailBoxData> MailDataSet;
    std::vector<std::string> CalimedGiftSet;
};
BOOST_DESCRIBE_STRUCT(MailBoxDataSet, (), (MailDataSet, CalimedGiftSet))

}  // namespace orv
