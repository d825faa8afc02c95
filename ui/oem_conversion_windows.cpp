// SPDX-License-Identifier: GPL-3.0-or-later
#include "oem_conversion.h"

#include <windows.h>

#include <string>

namespace masse {

// Windows' own conversion, best fit included, as the system's controls do it.
QString ThroughOemCharacterSet(const QString& text) {
    if (text.isEmpty()) {
        return text;
    }
    const std::wstring wide = text.toStdWString();
    const int wideLength = static_cast<int>(wide.size());
    // Where the OEM code page is UTF-8, every character has its bytes and
    // Windows takes no replacement character.
    const char* replacement = GetOEMCP() == CP_UTF8 ? nullptr : "?";
    const int oemLength = WideCharToMultiByte(CP_OEMCP, 0, wide.data(), wideLength, nullptr, 0, replacement, nullptr);
    std::string oem(static_cast<std::size_t>(oemLength), '\0');
    WideCharToMultiByte(CP_OEMCP, 0, wide.data(), wideLength, oem.data(), oemLength, replacement, nullptr);
    const int backLength = MultiByteToWideChar(CP_OEMCP, 0, oem.data(), oemLength, nullptr, 0);
    std::wstring back(static_cast<std::size_t>(backLength), L'\0');
    MultiByteToWideChar(CP_OEMCP, 0, oem.data(), oemLength, back.data(), backLength);
    return QString::fromStdWString(back);
}

}  // namespace masse
