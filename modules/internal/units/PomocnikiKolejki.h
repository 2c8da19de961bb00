#pragma once
// What the units of the request road share: the log's error kinds, the title
// of a failure message and the calls of the hooks of InterfejsSerwera.

#include "SerwerFunkcje.h"

#include <QString>

#include <utility>

namespace PomocnikiKolejki {

inline const QString kErrorSer = QStringLiteral("ERROR_SER");
inline const QString kBlad = QStringLiteral("Błąd!");

// Hooks: an empty one does nothing, and one that answers gives false.
template <typename F, typename... A>
void wywolaj(const F &f, A &&...a)
{
    if (f)
        f(std::forward<A>(a)...);
}
template <typename F>
bool zapytaj(const F &f)
{
    return f && f();
}

inline bool Komunikat(const QString &Title, const QString &Message, int System)
{
    return TServerFunctions::Komunikat(Title, Message, System);
}

} // namespace PomocnikiKolejki
