'use strict';
// The remote: the current and the next subtitle with the countdown, and the buttons. The
// key comes from the page's address and goes with every command; a command the server
// refuses changes nothing.
(function () {
  const key = new URLSearchParams(location.search).get('key') || '';
  const rows = document.getElementById('rows');
  const next = document.getElementById('next');
  const wait = document.getElementById('wait');
  const stat = document.getElementById('stat');
  const butts = document.querySelectorAll('button[data-comm]');
  let sock = null;
  let due = -1; // when the next subtitle is due (performance.now() ms), -1 when none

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
  function fill(elem, lines) {
    elem.replaceChildren(...(Array.isArray(lines) ? lines : []).filter(Array.isArray).map(line));
  }
  function tick() {
    if (due < 0) { wait.textContent = ''; return; }
    const secs = Math.max(0, (due - performance.now()) / 1000);
    wait.textContent = 'in ' + secs.toFixed(1) + ' s';
  }
  setInterval(tick, 100);
  function enable(on) { for (const b of butts) b.disabled = !on; }
  enable(false);

  function open() {
    sock = new WebSocket((location.protocol === 'https:' ? 'wss://' : 'ws://') + location.host +
                         '/live?key=' + encodeURIComponent(key));
    sock.onopen = function () { enable(true); stat.textContent = ''; };
    sock.onmessage = function (e) {
      let mess;
      try { mess = JSON.parse(e.data); } catch (err) { return; }
      if (!mess || typeof mess !== 'object') return;
      if ('refused' in mess) { stat.textContent = 'Refused (' + Number(mess.refused) + ')'; return; }
      if ('busy' in mess) { stat.textContent = 'Busy: not taken'; return; }
      if ('done' in mess) { stat.textContent = ''; return; }
      fill(rows, mess.rows);
      fill(next, mess.next);
      due = typeof mess.wait === 'number' && mess.wait >= 0 && mess.play ? performance.now() + mess.wait * 1000 : -1;
      tick();
    };
    sock.onclose = function () {
      enable(false);
      stat.textContent = 'Not connected';
      setTimeout(open, 2000);
    };
  }
  for (const b of butts) {
    b.addEventListener('click', function () {
      if (sock && sock.readyState === WebSocket.OPEN)
        sock.send(JSON.stringify({ key: key, comm: b.dataset.comm }));
    });
  }
  open();
})();
