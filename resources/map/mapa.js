// The map page. It only draws what the program tells it through the web
// channel ("mapa".Polecenie, one JSON command or a batch) and reports the
// user's actions back; the program keeps the markers and the state.
"use strict";
var mapa = null, most = null, warstwaKafelkow = null;
var markery = [], nakladki = [];

function ikona(m) {
    var svg = '<svg xmlns="http://www.w3.org/2000/svg" width="22" height="34" viewBox="0 0 22 34">' +
        '<path d="M11 1C5.5 1 1 5.4 1 10.9C1 18.5 11 33 11 33S21 18.5 21 10.9C21 5.4 16.5 1 11 1Z" fill="' +
        m.wypelnienie + '" stroke="' + m.obrys + '" stroke-width="1.5"/>' +
        '<circle cx="11" cy="11" r="4" fill="' + m.rog + '" stroke="#ffffff" stroke-width="1"/></svg>';
    return L.divIcon({ html: svg, className: "marker-obiektu", iconSize: [22, 34], iconAnchor: [11, 33] });
}

function raportujGranice() {
    var b = mapa.getBounds(), c = mapa.getCenter(), s = mapa.getSize();
    most.granice(b.getSouth(), b.getWest(), b.getNorth(), b.getEast(), mapa.getZoom(),
                 c.lat, c.lng, s.x, s.y);
}

// The pointer of the press and its last position: a drag that ends within
// one frame (press, move, release at once) leaves the marker where it was
// taken, so its end is worked out from the pointer itself.
var wcisniecie = null, ostatniPunkt = null;
function punktZdarzenia(e) {
    var t = e.touches && e.touches.length ? e.touches[0] : (e.changedTouches && e.changedTouches.length ? e.changedTouches[0] : e);
    return L.point(t.clientX, t.clientY);
}
["pointerdown", "mousedown", "touchstart"].forEach(function (typ) {
    document.addEventListener(typ, function (e) { wcisniecie = ostatniPunkt = punktZdarzenia(e); }, true);
});
["pointermove", "mousemove", "touchmove", "pointerup", "mouseup", "touchend"].forEach(function (typ) {
    document.addEventListener(typ, function (e) { if (wcisniecie) ostatniPunkt = punktZdarzenia(e); }, true);
});

function nowyMarker(m) {
    var marker = L.marker([m.lat, m.lon], { icon: ikona(m), title: m.tytul, draggable: true });
    var start = null, chwyt = null;
    marker.on("click", function () { most.klikMarkera(markery.indexOf(marker)); });
    marker.on("dragstart", function () {
        start = mapa.latLngToLayerPoint(marker.getLatLng());
        chwyt = wcisniecie;
        most.poczatekPrzeciagania(markery.indexOf(marker));
    });
    marker.on("dragend", function () {
        if (start && chwyt && ostatniPunkt)
            marker.setLatLng(mapa.layerPointToLatLng(start.add(ostatniPunkt.subtract(chwyt))));
        start = chwyt = null;
        var p = marker.getLatLng();
        most.koniecPrzeciagania(markery.indexOf(marker), p.lat, p.lng);
    });
    marker.addTo(mapa);
    markery.push(marker);
}

function wykonaj(p) {
    switch (p.cmd) {
    case "batch": p.lista.forEach(wykonaj); break;
    case "init":
        mapa.setMaxZoom(p.maxZoom);
        mapa.setView([p.lat, p.lon], p.zoom);
        if (p.kafelki) {
            // Past the tile server's own last level its tiles are scaled up.
            warstwaKafelkow = L.tileLayer(p.kafelki, { maxZoom: p.maxZoom,
                maxNativeZoom: Math.min(p.maxZoomKafelkow || p.maxZoom, p.maxZoom),
                attribution: "&copy; OpenStreetMap contributors" }).addTo(mapa);
        }
        break;
    case "addMarker": nowyMarker(p); break;
    case "clearMarkers": markery.forEach(function (m) { mapa.removeLayer(m); }); markery = []; break;
    case "moveMarker": if (markery[p.i]) markery[p.i].setLatLng([p.lat, p.lon]); break;
    case "markerColors": if (markery[p.i]) markery[p.i].setIcon(ikona(p)); break;
    case "setCenter": mapa.setView([p.lat, p.lon], mapa.getZoom(), { animate: false }); break;
    case "fitBounds": mapa.fitBounds([[p.s, p.w], [p.n, p.e]]); break;
    case "fitMarkers":
        if (markery.length > 0)
            mapa.fitBounds(L.featureGroup(markery).getBounds(), { maxZoom: 17 });
        break;
    case "addOverlay": {
        // A click on the layer image is the image's, not the map's as well.
        var o = L.imageOverlay(p.url, [[p.s, p.w], [p.n, p.e]],
                               { interactive: true, bubblingMouseEvents: false }).addTo(mapa);
        o.on("click", function (e) {
            L.DomEvent.stopPropagation(e);
            most.klikNakladki(Math.round(e.containerPoint.x), Math.round(e.containerPoint.y));
        });
        nakladki.push(o);
        break;
    }
    case "clearOverlays": nakladki.forEach(function (o) { mapa.removeLayer(o); }); nakladki = []; break;
    }
}

new QWebChannel(qt.webChannelTransport, function (kanal) {
    most = kanal.objects.mapa;
    mapa = L.map("mapa", { zoomControl: false, dragging: true, scrollWheelZoom: true, doubleClickZoom: true });
    mapa.on("moveend", raportujGranice);
    mapa.on("resize", raportujGranice);
    mapa.on("click", function (e) { most.klikMapy(e.latlng.lat, e.latlng.lng); });
    mapa.on("mousemove", function (e) { most.ruchMyszy(e.latlng.lat, e.latlng.lng); });
    most.Polecenie.connect(function (tekst) { wykonaj(JSON.parse(tekst)); });
    most.zaladowana();
});
