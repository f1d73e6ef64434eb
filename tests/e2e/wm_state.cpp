// Asks the window manager to change a window's state (_NET_WM_STATE), as a pager or a double click on
// a title bar does. Usage: wm_state WINDOW-ID add|remove STATE [STATE], a STATE such as
// _NET_WM_STATE_MAXIMIZED_VERT, on the X server of DISPLAY.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(x, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace

int main(int argc, char* argv[]) {
    char* end = nullptr;
    const unsigned long window = argc >= 4 && argc <= 5 ? std::strtoul(argv[1], &end, 0) : 0;
    const bool add = argc >= 4 && std::strcmp(argv[2], "add") == 0;
    if (window == 0 || *end != '\0' || (!add && std::strcmp(argv[2], "remove") != 0)) {
        std::fprintf(stderr, "usage: wm_state WINDOW-ID add|remove STATE [STATE]\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "wm_state: cannot reach the X server\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window);
    message.type = Atom(x, "_NET_WM_STATE");
    message.data.data32[0] = add ? 1 : 0;
    message.data.data32[1] = Atom(x, argv[3]);
    message.data.data32[2] = argc == 5 ? Atom(x, argv[4]) : 0;
    message.data.data32[3] = 2;  // from a pager or another tool acting for the user
    const xcb_void_cookie_t sent = xcb_send_event_checked(
        x, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&message));
    const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(xcb_request_check(x, sent),
                                                                           &std::free);
    xcb_disconnect(x);
    if (error) {
        std::fprintf(stderr, "wm_state: the request was refused\n");
        return 1;
    }
    return 0;
}
