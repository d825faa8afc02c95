// SPDX-License-Identifier: GPL-3.0-or-later
// Listens to UI Automation as a Windows screen reader does. Finds the window
// with the given caption and asks UI Automation for it, which is what makes a
// toolkit start raising its events, then subscribes to its notifications.
// Prints "listening" once subscribed, or "cannot listen: " and what UI
// Automation refused, then a line per notification heard,
// "notification KIND PROCESSING TEXT" in UTF-8, until its input closes.
// Usage: uia_listener.exe CAPTION
#include <initguid.h>  // defines the GUIDs the headers below declare

#include <windows.h>
// after windows.h, which it builds on
#include <uiautomation.h>

#include <atomic>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <string>

namespace {

std::mutex output_mutex;

void Say(const std::string& line) {
    const std::lock_guard lock(output_mutex);
    std::fputs((line + '\n').c_str(), stdout);
    std::fflush(stdout);
}

std::string Utf8(const wchar_t* text) {
    if (text == nullptr || *text == L'\0') {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back();  // the terminating null
    return utf8;
}

std::string Hex(HRESULT result) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(result));
    return text;
}

class NotificationHandler final : public IUIAutomationNotificationEventHandler {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (id == IID_IUnknown || id == IID_IUIAutomationNotificationEventHandler) {
            *object = static_cast<IUIAutomationNotificationEventHandler*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override { return --references_; }  // lives on main's stack

    HRESULT STDMETHODCALLTYPE HandleNotificationEvent(IUIAutomationElement*, NotificationKind kind,
                                                      NotificationProcessing processing, BSTR text, BSTR) override {
        Say("notification " + std::to_string(kind) + ' ' + std::to_string(processing) + ' ' + Utf8(text));
        return S_OK;
    }

private:
    std::atomic<ULONG> references_{1};
};

HWND FindCaptionedWindow(const wchar_t* caption) {
    for (int tries = 0; tries < 300; ++tries) {
        if (HWND window = FindWindowW(nullptr, caption)) {
            return window;
        }
        Sleep(100);
    }
    return nullptr;
}

int Refused(const std::string& what, HRESULT result) {
    Say("cannot listen: " + what + " returned " + Hex(result));
    // Asked for the window all the same: keep it so until the end.
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: uia_listener.exe CAPTION\n", stderr);
        return 2;
    }
    // Events come on UI Automation's own threads.
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IUIAutomation5* automation = nullptr;
    HRESULT result = CoCreateInstance(CLSID_CUIAutomation8, nullptr, CLSCTX_INPROC_SERVER, IID_IUIAutomation5,
                                      reinterpret_cast<void**>(&automation));
    if (FAILED(result)) {
        Say("cannot listen: CoCreateInstance(CUIAutomation8) returned " + Hex(result));
        return 1;
    }
    HWND window = FindCaptionedWindow(argv[1]);
    if (window == nullptr) {
        Say("cannot listen: no window has the caption given");
        return 1;
    }
    IUIAutomationElement* element = nullptr;
    result = automation->ElementFromHandle(window, &element);
    if (FAILED(result)) {
        Say("cannot listen: ElementFromHandle returned " + Hex(result));
        return 1;
    }
    NotificationHandler handler;
    result = automation->AddNotificationEventHandler(element, TreeScope_Subtree, nullptr, &handler);
    if (FAILED(result)) {
        return Refused("IUIAutomation5::AddNotificationEventHandler", result);
    }
    Say("listening");
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    automation->RemoveNotificationEventHandler(element, &handler);
    element->Release();
    automation->Release();
    CoUninitialize();
    return 0;
}
