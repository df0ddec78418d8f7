#ifndef KELVXCB_H
#define KELVXCB_H

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

// The X server's replies and atoms as the program's windows code asks for them. Header
// only, as KelvServerFocus (which uses it) is.
class KelvXcb
{
public:
    // A reply the xcb library allocated, freed as it goes.
    template <typename Reply>
    using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

    template <typename Reply>
    static Owned<Reply> own(Reply *reply)
    {
        return Owned<Reply>(reply, &std::free);
    }

    // The atom of the name; none on an error, or when the server has no such atom yet and
    // onlyIfExists (looking one up then makes none).
    static xcb_atom_t atom(xcb_connection_t *connection, const char *name, bool onlyIfExists = true)
    {
        const auto reply = own(xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, onlyIfExists, uint16_t(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
};

#endif // KELVXCB_H
