// SPDX-License-Identifier: GPL-3.0-or-later
// Calls into the game, and waking it when its next timer tick is due. The
// game reads the page's clock in whole milliseconds rounded up, so a tick is
// due once that rounded clock has reached it, which it does as soon as the
// clock is past the millisecond before. The page sets a timeout for the first
// whole number of milliseconds that takes it past (a timeout to the due
// millisecond itself would fire just after it, a millisecond late by the
// rounded clock, every tick) and checks again when it comes. Timers tick at
// least their interval apart and a late tick is not made up: the game keeps
// that pace, the page only wakes it.

const ZtxGame = {
  timeout: 0,
  due: -1,

  start(programPath, folders) {
    const types = ['string', 'string', 'string', 'string'];
    const values = [programPath, folders.assets, folders.shipped, folders.own];
    this.call(() => Module.ccall('ztx_start', null, types, values));
  },

  // Runs a call into the game, then waits for whatever tick is due next.
  call(work) {
    work();
    this.schedule(Module._ztx_next_due());
  },

  schedule(due) {
    if (due === this.due) return;
    this.due = due;
    this.arm();
  },

  arm() {
    clearTimeout(this.timeout);
    this.timeout = 0;
    if (this.due >= 0) this.timeout = setTimeout(() => this.check(), Math.floor(this.due - performance.now()));
  },

  check() {
    if (this.due < 0) return;
    if (Math.ceil(performance.now()) < this.due) return this.arm();
    this.due = -1;
    this.call(Module._ztx_wake);
  },
};
