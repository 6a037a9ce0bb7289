// Feeds arbitrary bytes to the reader of compiled gettext catalogs, as a translator's catalog
// module reads whatever file lies beside it: reading must not fault or read outside the bytes,
// and a catalog it accepts holds only texts that lie inside them, one per id, in id order.
#include "langmodules/catalog/MoCatalog.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TMoCatalog catalog;
    const char* begin = reinterpret_cast<const char*>(data);
    if (!catalog.Read(std::vector<char>(begin, begin + size))) {
        if (!catalog.Texts().empty() || !catalog.HeaderField("X-Vexa-Locale").empty()) {
            std::abort(); // a refused file leaves nothing behind
        }
        return 0;
    }
    std::uint32_t last = 0;
    bool first = true;
    for (const auto& [id, text] : catalog.Texts()) {
        if ((!first && id <= last) || text.empty() || catalog.Text(id).data() != text.data()) {
            std::abort();
        }
        first = false;
        last = id;
    }
    for (const char* field : {"X-Vexa-Locale", "X-Vexa-Description", "Language", ""}) {
        volatile std::size_t length = catalog.HeaderField(field).size();
        (void)length;
    }
    return 0;
}
