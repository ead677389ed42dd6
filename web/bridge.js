// Answers the calls of src/engine/host/page.h. It is linked into the program; `Module.page` comes from page/main.js.
mergeInto(LibraryManager.library, {
    pageNextEvent: function (event) {
        var next = Module['page'].nextEvent();
        if (!next) return 0;
        HEAPF32.set(next.slice(1), event >> 2);
        return next[0];
    },
    pageMeasure: function (screen) { HEAPF32.set(Module['page'].measure(), screen >> 2); },
    pageIsHidden: function () { return Module['page'].isHidden(); },
    pageHasTouchScreen: function () { return matchMedia('(pointer: coarse)').matches; },
    pageSeconds: function () { return Module['page'].seconds; },
    pageCaptureMouse: function (captured) { Module['page'].captureMouse(Boolean(captured)); },
    pageOpenLink: function (link) { window.open(UTF8ToString(link), '_blank', 'noopener'); },

    // Where the browser refuses storage, the game goes on with settings that last for the visit.
    pageLoadSettings: function (text, room) {
        try {
            var bytes = new TextEncoder().encode(localStorage.getItem('morvid.settings') || '');
            HEAPU8.set(bytes.subarray(0, room), text);
            return bytes.length;
        } catch (refusal) {
            return 0;
        }
    },
    pageStoreSettings: function (text) {
        try {
            localStorage.setItem('morvid.settings', UTF8ToString(text));
            return true;
        } catch (refusal) {
            return false;
        }
    },
});
