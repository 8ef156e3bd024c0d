#pragma once
// One form for the messages of every subsystem: an enum names them, and one
// table gives each its text, title, icon and buttons, in enum order. The
// logic answers with a message id (and the values of its places); a window
// shows it through the one call of the platform layer.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/messagetext.h"

namespace suite {

enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

struct MessageText {
    std::string_view text;   // UTF-8; "\r" breaks a line; %1..%9 take values when shown
    std::string_view title;  // empty where the window gives the title (a path)
    MessageIcon icon = MessageIcon::Critical;
    MessageButtons buttons = MessageButtons::Ok;
};

template <class Id>
struct MessageRow {
    Id id;
    MessageText message;
};

// The messages of one subsystem, looked up by position: one row a message,
// in enum order. Made with messageTable<Id>({...}), which refuses to
// compile a table out of order.
template <class Id, std::size_t N>
class MessageTable {
public:
    consteval explicit MessageTable(const MessageRow<Id> (&rows)[N]) {
        for (std::size_t i = 0; i < N; ++i) {
            if (rows[i].id != static_cast<Id>(i))
                throw "message table out of enum order";
            rows_[i] = rows[i].message;
        }
    }
    constexpr const MessageText& operator[](Id id) const { return rows_[static_cast<std::size_t>(id)]; }
    static constexpr std::size_t size() { return N; }

private:
    std::array<MessageText, N> rows_{};
};

template <class Id, std::size_t N>
consteval MessageTable<Id, N> messageTable(const MessageRow<Id> (&rows)[N]) {
    return MessageTable<Id, N>(rows);
}

// A message as the logic reports it: which one, and the values of its
// places (%1 first).
template <class Id>
struct Said {
    Id id;
    std::vector<std::string> values{};
    bool operator==(const Said&) const = default;
};

// The text of a message with its places filled.
std::string messageText(const MessageText& m, std::initializer_list<std::string_view> values = {});
std::string messageText(const MessageText& m, const std::vector<std::string>& values);

}  // namespace suite
