/*
 * Loads libcurl with dlopen and offers its functions as a table of pointers. The first call of
 * Load or LoadError does the work, and its outcome is kept for the rest of the run, so a failed
 * load is not tried again.
 */
#include "framework/web/Curl.h"

#include <dlfcn.h>

#include <optional>

namespace orv {
namespace {

constexpr const char* LibraryName = "libcurl.so.4";

// Either Library is set or Error has text, never both.
struct Loaded {
    std::optional<Curl> Library{};
    std::string Error{};
};

// The field's own type decides the cast, so it follows the declaration in curl's header. Only the
// first missing function is reported.
template <class Function>
void Bind(void* library, const char* name, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function && error.empty()) error = std::string("The network library has no ") + name + ".";
}

Loaded LoadLibrary() {
    Loaded loaded;
    // Never closed: the library stays for the rest of the run, as if it had been linked.
    void* library = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // dlerror forgets its message once read and may return null, so it is called once and the
        // result tested.
        const char* why = dlerror();
        loaded.Error = std::string("The network library ") + LibraryName +
                       " could not be loaded: " + (why ? why : "no reason given") + ".";
        return loaded;
    }
    Curl curl{};
    std::string& error = loaded.Error;
    Bind(library, "curl_global_init", curl.global_init, error);
    Bind(library, "curl_global_cleanup", curl.global_cleanup, error);
    Bind(library, "curl_easy_init", curl.easy_init, error);
    Bind(library, "curl_easy_cleanup", curl.easy_cleanup, error);
    Bind(library, "curl_easy_setopt", curl.easy_setopt, error);
    Bind(library, "curl_easy_getinfo", curl.easy_getinfo, error);
    Bind(library, "curl_easy_strerror", curl.easy_strerror, error);
    Bind(library, "curl_multi_init", curl.multi_init, error);
    Bind(library, "curl_multi_cleanup", curl.multi_cleanup, error);
    Bind(library, "curl_multi_add_handle", curl.multi_add_handle, error);
    Bind(library, "curl_multi_remove_handle", curl.multi_remove_handle, error);
    Bind(library, "curl_multi_perform", curl.multi_perform, error);
    Bind(library, "curl_multi_poll", curl.multi_poll, error);
    Bind(library, "curl_multi_info_read", curl.multi_info_read, error);
    Bind(library, "curl_slist_append", curl.slist_append, error);
    Bind(library, "curl_slist_free_all", curl.slist_free_all, error);
    Bind(library, "curl_getdate", curl.getdate, error);
    Bind(library, "curl_url", curl.url, error);
    Bind(library, "curl_url_cleanup", curl.url_cleanup, error);
    Bind(library, "curl_url_set", curl.url_set, error);
    Bind(library, "curl_url_get", curl.url_get, error);
    Bind(library, "curl_free", curl.free, error);
    // One missing function withholds the whole table, so callers need not test single pointers.
    if (error.empty()) loaded.Library = curl;
    return loaded;
}

const Loaded& Library() {
    // Initialized once, even if several threads arrive together.
    static const Loaded loaded = LoadLibrary();
    return loaded;
}

}  // namespace

const Curl* Curl::Load() {
    // Points into the static object, so it stays valid and callers must not free it.
    const Loaded& loaded = Library();
    return loaded.Library ? &*loaded.Library : nullptr;
}

const std::string& Curl::LoadError() { return Library().Error; }

}  // namespace orv
