#include "settings/VexaAppRegistryStorage.h"

#include "platform/CodePage.h"

void TVexaAppRegistryStorage::SelectSubSection(const AnsiString& name) {
    AnsiString path = FBasePath;
    if (path.empty() || AnsiFindLastOf(path, "\\") + 1 != path.size()) {
        path += '\\';
    }
    SetRoot(path + name);
}
