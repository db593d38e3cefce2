// Runs inside the game's script before it starts: the save folder lives on the page's storage
// (IndexedDB), read in before the game's first frame and written back after every save.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.BURSTRUNNER_FONT_DIR = '/fonts';
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('burst-saves');
  FS.syncfs(true, function (err) {
    if (err) console.warn('burstrunner: the stored saves cannot be read (' + err + '); starting fresh');
    removeRunDependency('burst-saves');
  });
});

// One write-back at a time; a save made during one is written by the next.
var burstSyncing = false;
var burstSyncAgain = false;
Module.burstPersist = function () {
  if (burstSyncing) {
    burstSyncAgain = true;
    return;
  }
  burstSyncing = true;
  FS.syncfs(false, function (err) {
    burstSyncing = false;
    if (err) console.warn('burstrunner: the save could not be stored (' + err + ')');
    if (burstSyncAgain) {
      burstSyncAgain = false;
      Module.burstPersist();
    } else if (Module.onBurstPersisted) {
      Module.onBurstPersisted();
    }
  });
};
