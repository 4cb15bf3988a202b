#pragma once

// Player names as the player file stores them, one byte a character
// (Latin-1), and as the windows show them.

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace ui {

// A stored name as text.
QString NameText(std::string_view stored);

// A typed name as it is stored, or nullopt when it holds a character that
// one byte cannot store.
std::optional<std::string> StoredName(const QString& typed);

}  // namespace ui
