// Looks at what an installer left on the system, for the installer tests under Wine:
//   products UPGRADE-CODE    one line per installed product of that upgrade code: its product
//                            code and version (tab-separated); nothing when none is installed
//   shortcut FILE            the shell link's target, working folder, icon and description, one
//                            "name=value" line each
//   released FILE            waits up to ten seconds until no process holds FILE open or mapped,
//                            so that an installer may replace it; status 1 when one still does
// Arguments are read as UTF-16 from the command line; output is UTF-8. Exit status 0 on success, 1
// when the thing asked for is not there, 2 on bad use.
#include "tests/Win32Utf8.h"

#include <windows.h>
// After windows.h, which they need.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <msi.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using win32_utf8::Utf8;

std::wstring ProductInfo(const wchar_t* product, const wchar_t* property) {
    DWORD length = 0;
    wchar_t empty[1] = {};
    if (MsiGetProductInfoW(product, property, empty, &length) != ERROR_MORE_DATA && length == 0) {
        return {};
    }
    std::wstring value(length + 1, L'\0');
    length = static_cast<DWORD>(value.size());
    if (MsiGetProductInfoW(product, property, value.data(), &length) != ERROR_SUCCESS) {
        return {};
    }
    value.resize(length);
    return value;
}

int Products(const std::wstring& upgradeCode) {
    wchar_t product[39] = {};
    for (DWORD index = 0;
         MsiEnumRelatedProductsW(upgradeCode.c_str(), 0, index, product) == ERROR_SUCCESS;
         ++index) {
        std::printf("%s\t%s\n", Utf8(product).c_str(),
                    Utf8(ProductInfo(product, INSTALLPROPERTY_VERSIONSTRING)).c_str());
    }
    return 0;
}

// Releases a COM interface pointer at the end of its scope.
template <typename T>
struct TComReleaser {
    void operator()(T* object) const { object->Release(); }
};
template <typename T>
using TComPtr = std::unique_ptr<T, TComReleaser<T>>;

int Shortcut(const std::wstring& file) {
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        return 2;
    }
    int status = 1;
    {
        IShellLinkW* rawLink = nullptr;
        if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                    reinterpret_cast<void**>(&rawLink)))) {
            CoUninitialize();
            return 2;
        }
        const TComPtr<IShellLinkW> link(rawLink);
        IPersistFile* rawFile = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&rawFile)))) {
            const TComPtr<IPersistFile> persist(rawFile);
            if (SUCCEEDED(persist->Load(file.c_str(), STGM_READ))) {
                wchar_t target[MAX_PATH] = {};
                wchar_t folder[MAX_PATH] = {};
                wchar_t icon[MAX_PATH] = {};
                wchar_t description[INFOTIPSIZE] = {};
                int iconIndex = 0;
                link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH);
                link->GetWorkingDirectory(folder, MAX_PATH);
                link->GetIconLocation(icon, MAX_PATH, &iconIndex);
                link->GetDescription(description, INFOTIPSIZE);
                std::printf("target=%s\nfolder=%s\nicon=%s,%d\ndescription=%s\n",
                            Utf8(target).c_str(), Utf8(folder).c_str(), Utf8(icon).c_str(),
                            iconIndex, Utf8(description).c_str());
                status = 0;
            }
        }
    }
    CoUninitialize();
    return status;
}

// An installer replaces a file only when it may open it for writing, sharing it with nobody.
int Released(const std::wstring& file) {
    for (int attempt = 0; attempt < 200; ++attempt) {
        HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            CloseHandle(handle);
            return 0;
        }
        if (GetLastError() != ERROR_SHARING_VIOLATION) {
            return 1;
        }
        Sleep(50);
    }
    return 1;
}

} // namespace

int main() {
    // The wide command line: a path may hold characters the ANSI code page lacks.
    int argc = 0;
    const std::unique_ptr<LPWSTR, decltype(&LocalFree)> argv(
        CommandLineToArgvW(GetCommandLineW(), &argc), &LocalFree);
    if (!argv || argc != 3) {
        return 2;
    }
    const std::wstring command = argv.get()[1];
    const std::wstring argument = argv.get()[2];
    if (command == L"products") {
        return Products(argument);
    }
    if (command == L"shortcut") {
        return Shortcut(argument);
    }
    if (command == L"released") {
        return Released(argument);
    }
    return 2;
}
