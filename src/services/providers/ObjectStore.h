#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>

#include "framework/web/WebMessage.h"

namespace orv {

/// The section "ObjectStore" of the configuration. What it leaves out comes from the ServerConfig table.
struct ObjectStoreSettings {
    /// An S3-compatible store. With none, objects are the files of Folder.
    std::string Endpoint;
    std::string Folder;
    std::string Bucket, Region;
    std::string AccessKeyId, SecretKey;
    /// Where archives are downloaded from, if not from the store itself. It takes the four arguments of the key.
    std::string ArchiveURL;
};
BOOST_DESCRIBE_STRUCT(ObjectStoreSettings, (), (Endpoint, Folder, Bucket, Region, AccessKeyId, SecretKey, ArchiveURL))

/// Words the requests for one bucket, which the web layer then carries to a server or to the folder `local:store`.
class ObjectStore {
public:
    static constexpr char MountName[] = "store";

    explicit ObjectStore(ObjectStoreSettings settings);

    const ObjectStoreSettings& Settings() const { return m_settings; }
    std::string AddressOf(std::string_view key) const;

    WebRequest ExistsRequest(std::string_view key) const;
    /// Reads the answer to that request. None when the store did not say.
    static std::optional<bool> Exists(const WebResponse& response);
    /// The object is replaced as a whole or not at all.
    WebRequest UploadRequest(std::string_view key, std::string content) const;
    /// Signed only when the address lies under the endpoint: nobody else gets to see a signature.
    WebRequest DownloadRequest(std::string address) const { return Request(WebMethod::Get, std::move(address)); }

private:
    WebRequest Request(WebMethod method, std::string address) const;

    ObjectStoreSettings m_settings;
};

}  // namespace orv
