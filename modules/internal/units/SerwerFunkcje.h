#pragma once
// TServerFunctions: the stateless helper class. Each group of its methods lives
// in its own unit; this class gathers them and adds the message box and the
// small general helpers.

#include "SerwerFunkcjeKonwersje.h"
#include "SerwerFunkcjePliki.h"
#include "SerwerFunkcjePobranePliki.h"
#include "SerwerFunkcjeTeksty.h"
#include "SerwerFunkcjeWyszukiwanie.h"

#include <QString>

class TServerFunctions : public TServerLookups,
                         public TServerConversions,
                         public TServerDisplayTexts,
                         public TServerLocalFiles,
                         public TServerDownloadedFiles {
public:
};
