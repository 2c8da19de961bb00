#pragma once
// TServerFunctions: look-ups by id, name or position in the model DB, and the
// two rebuilds of derived data after a load. A missing DB reads as an empty model.

#include "SerwerDB.h"

#include <QString>

class TServerLookups {
public:
    // Position of the first record with that key, or -1.
    static int getIndexInArrayOfIdRecord(qint32 IdRecord);     // SerwerTablicaZmiennych.ID
    static int getIndexInArrayOfIdObject(qint32 IdObject);     // SerwerTablicaObiektow.IdObject
    static int getIndexOfObjectByMarkerId(qint32 MarkerId);    // SerwerTablicaObiektow.IdMarkera
    static int getIndexInArrayOfIdGroup(qint32 IdGroup);       // SerwerTablicaGrupUzytkownikow.ID
    static int getIndexInArrayOfIdUser(qint32 IdUser);         // SerwerTablicaKont.IdUser
    static int getIndexInArrayOfIdDevice(qint32 IdDevice);     // SerwerTablicaUrzadzen.IdDevice
    static int getIndexInArrayOfIdLayer(qint32 IdLayer);       // SerwerTablicaWarstw.ID
    static int getIndexInArrayOfIdSubGroup(qint32 IdSubGroup); // SerwerTablicaSubGrup.ID
    static int getIndexInArrayOfIdGraphic(qint32 IdGraphic);   // SerwerTablicaGrafik.ID

    // Values by id, name or position; empty text or -1 when nothing matches.
    static QString getNameOfObject(qint32 IdObject);
    static QString getNameGroupForID(qint32 ID);
    static QString getNameOfSubGroupById(qint32 IdSubGroup);
    static qint32 getIdGroup(const QString &GroupName);   // names compared trimmed
    static qint32 getIDOfObject(const QString &ObjectName); // names compared trimmed
    static qint32 getIdGruopOfIdUser(qint32 IdUser);
    static qint32 getFirstIdBrowserGroupOfUser(qint32 IdUser);
    static qint32 getIdObjectFromIndex(int Index);
    static qint32 getMarkerIdOfObject(int IndexObiektu);
    // Position of the first graphics record whose SVG is already filled.
    static int getFirstIndexOfNoSVGData();

    // Copies of records; a blank record when nothing matches (ID 0, IdObject -1,
    // IdDevice 0 and IdConfig 0 respectively).
    static TVariable getVariableInfo(qint32 IdRecord);
    static TVariable getVariableInfo(qint32 IdObject, qint32 IdRecord);
    static TTObject getObjectInfo(qint32 IdObject);
    static TDev getDeviceInfo(qint32 IdDevice);
    static TDev getDeviceInfo(qint32 IdDevice, qint32 IdConfig);

    // Checks.
    static bool IsIdDeviceAndIdConfigExists(qint32 IdDevice, qint32 IdConfig);
    static bool CheckIsIDObjectAssignedInUserGroup(qint32 IdGroup, qint32 IdObject);
    // "Master", "Slave", or empty when no device has that id.
    static QString getMasterSlaveInfo(qint32 IdDevice);

    // Rebuilds every object's AssignedVariables from SerwerTablicaZmiennych.
    static void PrzypiszZmienneDoObiektowRzeczywistych();
    // Sorts the user groups by ID, ascending; equal ids keep their order.
    static void PosortujGrupuWTablicyGrupWedlugID();
};
