// SPDX-License-Identifier: GPL-3.0-or-later
// Calls into the game, and waking it when its next timer tick is due: a
// timeout to the first whole millisecond not before it, and should that come
// a hair early (the page's clock is coarsened), a message to itself until
// the moment has come, since a chain of timeouts is held to at least 4 ms
// each. Timers tick at least their interval apart and a late tick is not
// made up; the game keeps that pace, the page only wakes it.

const ZtxGame = {
  timeout: 0,
  messageSent: false,
  due: -1,

  setUp() {
    this.channel = new MessageChannel();
    this.channel.port1.onmessage = () => {
      this.messageSent = false;
      this.check();
    };
  },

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
    if (this.due < 0) return;
    const wait = this.due - performance.now();
    if (wait >= 1) this.timeout = setTimeout(() => this.check(), Math.ceil(wait));
    else if (!this.messageSent) {
      this.messageSent = true;
      this.channel.port2.postMessage(0);
    }
  },

  check() {
    if (this.due < 0) return;
    if (performance.now() < this.due) return this.arm();
    this.due = -1;
    this.call(Module._ztx_wake);
  },
};
