#pragma once

// The accessible objects of a window as a screen reader finds them through MSAA, for the tests
// of the Windows program and of the window library: the window's client object, then its
// children in the order MSAA gives them; a child that is a window of its own is followed to
// that window's client object, two spaces further in. One line each: role, name and the states
// readonly, unavailable and invisible, tab-separated, in UTF-8; line breaks and tabs of a name
// written as \r, \n and \t. The calling thread must be in a COM apartment.
#include "tests/Win32Utf8.h"

#include <windows.h>
// After windows.h, which it needs.
#include <memory>
#include <oleacc.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace accessible_listing {

using win32_utf8::Utf8;

struct TRelease {
    void operator()(IUnknown* object) const { object->Release(); }
};
template <class T>
using TComPtr = std::unique_ptr<T, TRelease>;

inline std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c == '\r' ? "\\r" : c == '\n' ? "\\n" : c == '\t' ? "\\t" : std::string(1, c);
    }
    return out;
}

inline std::string RoleName(const VARIANT& role) {
    if (role.vt != VT_I4) {
        return "none";
    }
    switch (role.lVal) {
    case ROLE_SYSTEM_CLIENT:
        return "client";
    case ROLE_SYSTEM_WINDOW:
        return "window";
    case ROLE_SYSTEM_DIALOG:
        return "dialog";
    case ROLE_SYSTEM_TEXT:
        return "text";
    case ROLE_SYSTEM_STATICTEXT:
        return "statictext";
    case ROLE_SYSTEM_PUSHBUTTON:
        return "pushbutton";
    case ROLE_SYSTEM_GRAPHIC:
        return "graphic";
    default:
        return "role" + std::to_string(role.lVal);
    }
}

inline std::string StateNames(const VARIANT& state) {
    std::string names;
    if (state.vt != VT_I4) {
        return names;
    }
    for (const auto& [flag, name] :
         {std::pair<LONG, const char*>{STATE_SYSTEM_READONLY, "readonly"},
          {STATE_SYSTEM_UNAVAILABLE, "unavailable"},
          {STATE_SYSTEM_INVISIBLE, "invisible"}}) {
        if (state.lVal & flag) {
            names += (names.empty() ? "" : " ") + std::string(name);
        }
    }
    return names;
}

inline void AppendObject(IAccessible* object, LONG childId, int depth, std::string& out) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = childId;
    VARIANT role;
    VariantInit(&role);
    object->get_accRole(child, &role);
    BSTR name = nullptr;
    std::string nameText;
    if (object->get_accName(child, &name) == S_OK && name) {
        nameText = Utf8(name, static_cast<int>(SysStringLen(name)));
    }
    SysFreeString(name);
    VARIANT state;
    VariantInit(&state);
    object->get_accState(child, &state);
    out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + RoleName(role) + "\t" +
           Escaped(nameText) + "\t" + StateNames(state) + "\n";
    VariantClear(&role);
    VariantClear(&state);
}

inline bool AppendWindow(HWND window, int depth, std::string& out) {
    IAccessible* found = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&found))) ||
        !found) {
        return false;
    }
    const TComPtr<IAccessible> object(found);
    AppendObject(object.get(), CHILDID_SELF, depth, out);
    LONG count = 0;
    if (FAILED(object->get_accChildCount(&count)) || count <= 0) {
        return true;
    }
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    LONG obtained = 0;
    if (FAILED(AccessibleChildren(object.get(), 0, count, children.data(), &obtained))) {
        return false;
    }
    bool complete = true;
    for (LONG i = 0; i < obtained; ++i) {
        VARIANT& child = children[static_cast<std::size_t>(i)];
        if (child.vt == VT_I4) {
            AppendObject(object.get(), child.lVal, depth + 1, out);
        } else if (child.vt == VT_DISPATCH && child.pdispVal) {
            IAccessible* element = nullptr;
            if (SUCCEEDED(child.pdispVal->QueryInterface(__uuidof(IAccessible),
                                                         reinterpret_cast<void**>(&element)))) {
                const TComPtr<IAccessible> held(element);
                HWND childWindow = nullptr;
                if (SUCCEEDED(WindowFromAccessibleObject(element, &childWindow)) && childWindow &&
                    childWindow != window) {
                    complete = AppendWindow(childWindow, depth + 1, out) && complete;
                } else {
                    AppendObject(element, CHILDID_SELF, depth + 1, out);
                }
            }
        }
        VariantClear(&child);
    }
    return complete;
}

} // namespace accessible_listing

// The listing, or nothing when the window or one of its child windows gave no object.
inline std::optional<std::string> AccessibleListing(HWND window) {
    std::string out;
    if (!accessible_listing::AppendWindow(window, 0, out)) {
        return std::nullopt;
    }
    return out;
}
