// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's own buttons mean on a page, and play held still while
// nobody can see it. Close ends the game as closing the program does, and
// offers to start it again. Minimize folds the window into a small button at
// the foot of the page that unfolds it; while folded, as while the page is
// hidden (browsers slow a hidden page's timers to a crawl), play holds still
// and goes on when it is seen again.

const ZtxWindow = {
  folded: false,

  setUp() {
    document.addEventListener('visibilitychange', () => this.tellHidden());
    this.unfold = document.getElementById('unfold');
    this.unfold.addEventListener('click', () => {
      this.folded = false;
      this.show();
    });
  },

  tellHidden() {
    ZtxGame.call(() => Module._ztx_set_hidden(document.hidden || this.folded ? 1 : 0));
  },

  // Folded, the window is gone from under the pointer.
  minimize() {
    ZtxPointer.leave();
    this.folded = true;
    this.show();
  },

  show() {
    document.getElementById('cabinet').hidden = this.folded;
    this.unfold.hidden = !this.folded;
    this.tellHidden();
    if (!this.folded) ZtxControls.buttons[0].focus();
    else this.unfold.focus();
  },

  close() {
    ZtxGame.schedule(-1);
    ZtxAudio.mute(true);
    document.getElementById('stage').hidden = true;
    document.getElementById('closed').hidden = false;
    document.getElementById('start-again').addEventListener('click', () => location.reload());
  },
};
