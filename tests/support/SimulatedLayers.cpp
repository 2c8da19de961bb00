/*
 * Simulates the life of a GIS layer with two lists in the server's state. A layer is first
 * described by "add_alocation_layer", which puts a row in "pending_layers" and answers its id; the
 * upload of the zip under that id then moves the row to "layers". Editing and deleting work on
 * "layers" alone, so a pending layer is unknown to them. The layer picture is drawn purely from
 * the request body and needs no stored row.
 */
#include "SimulatedLayers.h"

#include "SimulatedOstrelServer.h"

#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QTemporaryFile>

#include <zip.h>

namespace SimulatedLayers {

namespace {

// Shared by all servers of the process. It is replaced by each upload that names a pending layer,
// including one whose zip is then refused.
QStringList lastEntries;

// Makes the list on first use, so handlers need no prepared state; a value of another type is
// replaced by an empty array.
Json::Array &rows(SimulatedOstrelServer &server, const char *name)
{
    Json::Value &v = server.state()[name];
    if (!v.is_array())
        v = Json::Array();
    return v.get_array();
}

// Gives -1 for a row whose id is missing or is not a signed integer.
int idOf(const Json::Value &row)
{
    const Json::Value *id = Json::findMember(row, "id_layer");
    return id && id->is_int64() ? int(id->get_int64()) : -1;
}

SimulatedReply refused(const QString &code, const QString &msg)
{
    return SimulatedReply::error(SimulatedReply::errorObject(code, msg));
}

// The entry names of a zip archive, or none when it is no archive.
QStringList zipEntries(const QByteArray &data)
{
    QStringList names;
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer. It reads the bytes in place, so data has to stay
    // alive until the archive is discarded below.
    zip_source_t *src = zip_source_buffer_create(data.constData(), zip_uint64_t(data.size()), 0, &error);
    if (!src)
        return names;
    zip_t *z = zip_open_from_source(src, ZIP_RDONLY, &error);
    if (!z) {
        // A failed open leaves the source with the caller, so it is freed here. After a successful
        // open the archive owns it and zip_discard() releases it.
        zip_source_free(src);
        return names;
    }
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i)
        names << QString::fromUtf8(zip_get_name(z, zip_uint64_t(i), 0));
    // Closes the archive without writing anything back.
    zip_discard(z);
    return names;
}

// Looks through both lists, so that a pending layer and a stored one never get the same new id.
// Highest ids 7 in "layers" and 9 in "pending_layers" give 10; two empty lists give 1.
int nextId(SimulatedOstrelServer &server)
{
    int id = 0;
    for (const char *t : {"layers", "pending_layers"})
        for (const Json::Value &row : rows(server, t))
            id = std::max(id, idOf(row));
    return id + 1;
}

} // namespace

QList<int> ids(SimulatedOstrelServer &server)
{
    QList<int> list;
    for (const Json::Value &row : rows(server, "layers"))
        list << idOf(row);
    return list;
}

QStringList lastZipEntries()
{
    return lastEntries;
}

void registerHandlers(SimulatedOstrelServer &server)
{
    server.setFunc(QStringLiteral("add_alocation_layer"), [&server](const Json::Value &argv, const RecordedRequest &) {
        if (!argv.is_array() || argv.get_array().size() != 1 || !argv.get_array()[0].is_object())
            return refused(QStringLiteral("ER_BAD_REQUEST"), QStringLiteral("argv is no [layer]"));
        const Json::Object &o = argv.get_array()[0].get_object();
        // Every key must be present, even "access", "geometry", "feature_count" and "source_size",
        // which are checked here but not copied into the row.
        for (const char *key : {"styles", "type", "filename", "description", "access", "geometry", "feature_count",
                                "bbox", "source_size"})
            if (!o.contains(key))
                return refused(QStringLiteral("ER_BAD_REQUEST"), QStringLiteral("no %1").arg(QLatin1String(key)));
        const Json::Value *bbox = o.if_contains("bbox");
        if (!bbox->is_array() || bbox->get_array().size() != 4)
            return refused(QStringLiteral("ER_BAD_REQUEST"), QStringLiteral("bbox is no list of four"));
        // The request carries the box as a list of four numbers, while the row keeps it as one
        // text with commas between them.
        QStringList box;
        for (const Json::Value &v : bbox->get_array())
            box << Json::formatNumberText(v.to_number<double>());
        const int id = nextId(server);
        Json::Object row;
        row.emplace("id_layer", id);
        row.emplace("type", o.at("type"));
        row.emplace("description", o.at("description"));
        row.emplace("date", Json::toJsonString(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
        row.emplace("filename", o.at("filename"));
        row.emplace("activity", 1);
        row.emplace("bbox", Json::toJsonString(box.join(QLatin1Char(','))));
        row.emplace("styles", o.at("styles"));
        // The row waits here until "gis_add_layer" brings its zip; until then ids() does not list
        // it.
        rows(server, "pending_layers").emplace_back(std::move(row));
        return SimulatedReply::results(id);
    });
    server.setRoute("PUT", QStringLiteral("gis_add_layer"), [&server](const RecordedRequest &request) {
        bool ok = false;
        const int id = request.header("x-header-id_layer").toInt(&ok);
        Json::Array &pending = rows(server, "pending_layers");
        auto it = std::find_if(pending.begin(), pending.end(), [&](const Json::Value &r) { return idOf(r) == id; });
        // A missing or unreadable header makes toInt() return 0 with ok false, so ok is tested as
        // well as the search result.
        if (!ok || it == pending.end())
            return refused(QStringLiteral("ER_NOT_FOUND"), QStringLiteral("no pending layer"));
        // Recorded before the check, so that lastZipEntries() also shows what a refused upload
        // held.
        lastEntries = zipEntries(request.body);
        // The list must be exactly this one name. A second entry is refused, and so is a body that
        // is no archive, which yields an empty list. The row stays pending, so the upload can be
        // tried again.
        if (lastEntries != QStringList{QStringLiteral("file.shp")})
            return refused(QStringLiteral("ER_BAD_REQUEST"), QStringLiteral("the zip must hold file.shp alone"));
        // The row is copied before it is erased, since erase() makes the iterator invalid.
        rows(server, "layers").push_back(*it);
        pending.erase(it);
        return SimulatedReply::results(true);
    });
    server.setRoute("POST", QStringLiteral("gis_delete_layer"), [&server](const RecordedRequest &request) {
        const Json::Value body = request.json();
        const Json::Value *id = Json::findMember(body, "id_layer");
        if (!id || !id->is_int64())
            return refused(QStringLiteral("ER_BAD_REQUEST"), QStringLiteral("id_layer is no integer"));
        Json::Array &list = rows(server, "layers");
        auto it = std::find_if(list.begin(), list.end(), [&](const Json::Value &r) { return idOf(r) == id->get_int64(); });
        if (it == list.end())
            return refused(QStringLiteral("ER_NOT_FOUND"), QStringLiteral("no layer"));
        list.erase(it);
        return SimulatedReply::results(true);
    });
    server.setRoute("POST", QStringLiteral("gis_edit_layer"), [&server](const RecordedRequest &request) {
        const Json::Value body = request.json();
        const Json::Value *id = Json::findMember(body, "id_layer");
        const Json::Value *styles = Json::findMember(body, "styles");
        if (!id || !id->is_int64() || !styles || !styles->is_object())
            return refused(QStringLiteral("ER_BAD_REQUEST"), QStringLiteral("id_layer and styles wanted"));
        for (Json::Value &row : rows(server, "layers")) {
            if (idOf(row) == id->get_int64()) {
                // The new styles replace the old object as a whole; a style left out of the
                // request is gone and not merged in.
                row.get_object()["styles"] = *styles;
                return SimulatedReply::results(true);
            }
        }
        return refused(QStringLiteral("ER_NOT_FOUND"), QStringLiteral("no layer"));
    });
    server.setRoute("POST", QStringLiteral("gis_get_layer"), [](const RecordedRequest &request) {
        return SimulatedReply::raw(layerPicture(request.json()), "image/png");
    });
}

// Falls back to a default for each value that is missing or of the wrong type, so even an empty
// object gives a picture of 100 by 100.
QByteArray layerPicture(const Json::Value &body)
{
    const Json::Value *w = Json::findMember(body, "width");
    const Json::Value *h = Json::findMember(body, "height");
    // Sizes are held within 1 to 2000: 5000 becomes 2000 and 0 becomes 1. An image with a zero
    // side would be null and could not be painted on.
    const int width = w && w->is_int64() ? int(std::clamp<qint64>(w->get_int64(), 1, 2000)) : 100;
    const int height = h && h->is_int64() ? int(std::clamp<qint64>(h->get_int64(), 1, 2000)) : 100;
    QColor color(0x15, 0x65, 0xC0);
    int stroke = 2;
    if (const Json::Value *styles = Json::findMember(body, "styles")) {
        const Json::Value *c = Json::findMember(*styles, "color");
        // A text that Qt does not know as a colour leaves the default in place.
        if (c && c->is_string() && QColor::isValidColorName(Json::toText(*c)))
            color = QColor::fromString(Json::toText(*c));
        const Json::Value *sw = Json::findMember(*styles, "width");
        if (sw && sw->is_int64())
            stroke = int(std::clamp<qint64>(sw->get_int64(), 1, 10));
    }
    // A network of pipes: thin lines over a transparent background.
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be cleared before the lines are drawn.
    image.fill(Qt::transparent);
    QPainter g(&image);
    g.setPen(QPen(color, stroke));
    // The points are fractions of the size, so the shape scales with the picture. For 200 by 100
    // the line runs through (0,70), (60,40), (120,55) and (200,20), and the second line goes from
    // (90,0) to (100,100).
    const QPolygonF main{QPointF(0, height * 0.7), QPointF(width * 0.3, height * 0.4),
                         QPointF(width * 0.6, height * 0.55), QPointF(width, height * 0.2)};
    g.drawPolyline(main);
    g.drawLine(QPointF(width * 0.45, 0), QPointF(width * 0.5, height));
    // Painting has to be finished before the image is saved.
    g.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace SimulatedLayers
