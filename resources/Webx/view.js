'use strict';
// The live viewer: the lines the output shows, set as text (never as markup), following
// every change over the server's socket. Read-only: it never sends anything.
(function () {
  const rows = document.getElementById('rows');
  const stat = document.getElementById('stat');
  // One line: runs of [text, style], style 1 bold, 2 italic, 4 underline.
  function line(runs) {
    const div = document.createElement('div');
    div.className = 'line';
    for (const run of runs) {
      if (!Array.isArray(run)) continue;
      const span = document.createElement('span');
      span.textContent = String(run[0]);
      const styl = Number(run[1]) | 0;
      if (styl & 1) span.classList.add('b');
      if (styl & 2) span.classList.add('i');
      if (styl & 4) span.classList.add('u');
      div.appendChild(span);
    }
    return div;
  }
  function show(mess) {
    const lines = Array.isArray(mess.rows) ? mess.rows : [];
    rows.replaceChildren(...lines.filter(Array.isArray).map(line));
  }
  let wait = 500;
  function open() {
    const sock = new WebSocket((location.protocol === 'https:' ? 'wss://' : 'ws://') + location.host + '/live');
    sock.onopen = function () { wait = 500; stat.textContent = ''; };
    sock.onmessage = function (e) {
      let mess;
      try { mess = JSON.parse(e.data); } catch (err) { return; }
      if (mess && typeof mess === 'object') show(mess);
    };
    sock.onclose = function () {
      stat.textContent = '\u2026';
      setTimeout(open, wait);
      wait = Math.min(wait * 2, 10000);
    };
  }
  open();
})();
