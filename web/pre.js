// Runs inside the game's module before main. The persistent-data folder
// (SDL's preference path, under /libsdl) lives in the browser's IndexedDB:
// it is loaded before main starts, and written back after every save (a
// file written and closed, renamed or removed there), so a reload keeps it.
// A browser that refuses or fills its storage costs one console line; the
// game goes on with what it has in memory.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  var root = "/libsdl";
  var warned = false;
  var warn = function (what, err) {
    if (warned) return;
    warned = true;
    console.warn("storage: " + what + " (" + err + "); settings are kept only until the page closes");
  };
  FS.mkdir(root);
  try {
    FS.mount(IDBFS, {}, root);
  } catch (e) {
    warn("no browser storage", e);
    return;
  }
  var syncing = false, again = false, queued = false;
  Module["storageSyncs"] = 0;
  Module["storageBusy"] = function () { return syncing || queued || again; };
  var save = function () {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) warn("cannot write the browser storage", err);
      else Module["storageSyncs"]++;
      if (again) { again = false; save(); }
    });
  };
  var changed = function (path) {
    if (typeof path !== "string" || path.indexOf(root + "/") !== 0 || queued) return;
    queued = true;
    setTimeout(function () { queued = false; save(); }, 0);
  };
  addRunDependency("sh-storage");
  FS.syncfs(true, function (err) {
    if (err) warn("cannot read the browser storage", err);
    // Watched only from here on: loading the folder writes its files too.
    var close = FS.close;
    FS.close = function (stream) {
      var r = close.apply(this, arguments);
      if (stream && (stream.flags & 3) !== 0) changed(stream.path);
      return r;
    };
    var rename = FS.rename;
    FS.rename = function (from, to) {
      var r = rename.apply(this, arguments);
      changed(to);
      return r;
    };
    var unlink = FS.unlink;
    FS.unlink = function (path) {
      var r = unlink.apply(this, arguments);
      changed(path);
      return r;
    };
    removeRunDependency("sh-storage");
  });
});
