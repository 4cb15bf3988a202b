#include "ui/NameText.h"

#include <algorithm>

namespace ui {

QString NameText(std::string_view stored)
{
    return QString::fromLatin1(stored.data(), static_cast<qsizetype>(stored.size()));
}

std::optional<std::string> StoredName(const QString& typed)
{
    // toLatin1 would put "?" in place of what it cannot store.
    if (std::any_of(typed.begin(), typed.end(), [](QChar c) { return c.unicode() > 0xFF; }))
        return std::nullopt;
    return typed.toLatin1().toStdString();
}

}  // namespace ui
