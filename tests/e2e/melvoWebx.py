#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser side of the end-to-end run of the web viewer and remote, in headless
Chromium driven by Selenium. Given the server's port, the remote key and the texts the
output shows, it checks the viewer, the hostile subtitle, the remote and its refusals.
Each check prints "ok: ..." or ends the run with "FAIL: ..."; the latency of the viewer
after the Down key is printed as "viewer-latency-ms N".

    melvoWebx.py PORT KEY
"""
import json
import os
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

PORT, KEY = int(sys.argv[1]), sys.argv[2]
BASE = "http://127.0.0.1:%d" % PORT
FIRST = "First line of the evening."
HOSTILE_SEEN = "document.title='owned'"


def fail(text):
    print("FAIL: " + text)
    sys.exit(1)


def ok(text):
    print("ok: " + text)


def wait_for(check, seconds=5.0):
    end = time.time() + seconds
    while time.time() < end:
        value = check()
        if value:
            return value
        time.sleep(0.02)
    return check()


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def state():
    """The show's row and output, from the remote's socket."""
    import websocket
    ws = websocket.create_connection("ws://127.0.0.1:%d/live?key=%s" % (PORT, KEY), timeout=3)
    try:
        return json.loads(ws.recv())
    finally:
        ws.close()


def viewer_text(drv):
    return drv.execute_script("return document.getElementById('rows').innerText.trim()")


opts = webdriver.ChromeOptions()
for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
          "--no-first-run", "--disable-extensions", "--disable-background-networking"):
    opts.add_argument(a)
prof = tempfile.mkdtemp(prefix="melvo-chromium-")
opts.add_argument("--user-data-dir=" + prof)
opts.binary_location = "/usr/bin/chromium"
drv = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=opts)
drv.set_page_load_timeout(10)
try:
    # The viewer shows what the output shows: the first subtitle, stepped to before.
    drv.get(BASE + "/")
    if not wait_for(lambda: viewer_text(drv) == FIRST):
        fail("the viewer shows %r, not the output's %r" % (viewer_text(drv), FIRST))
    ok("the viewer shows the output's subtitle")
    title = drv.title

    # Down on the program: the viewer follows (a blank) within 200 ms of the key.
    drv.execute_script("""
        window.melvoSeen = 0;
        new MutationObserver(function () { if (!window.melvoSeen) window.melvoSeen = Date.now(); })
            .observe(document.getElementById('rows'), {childList: true, subtree: true, characterData: true});""")
    t0 = time.time() * 1000.0
    key("Down")
    seen = wait_for(lambda: drv.execute_script("return window.melvoSeen"), 3)
    if not seen:
        fail("the viewer did not follow Down")
    late = seen - t0
    print("viewer-latency-ms %.0f" % late)
    if late > 200:
        fail("the viewer followed Down after %.0f ms" % late)
    if not wait_for(lambda: viewer_text(drv) == ""):
        fail("the viewer does not show the blank after Down: %r" % viewer_text(drv))
    ok("the viewer follows Down in %.0f ms" % late)

    # The hostile subtitle: shown as text, nothing of it runs or loads, the title stays.
    key("Down")
    if not wait_for(lambda: HOSTILE_SEEN in viewer_text(drv)):
        fail("the hostile subtitle is not shown as text: %r" % viewer_text(drv))
    time.sleep(0.3)
    if drv.title != title or "owned" in drv.title:
        fail("the page's title changed to %r" % drv.title)
    n_img = drv.execute_script("return document.querySelectorAll('#rows img, #rows script').length")
    if n_img:
        fail("an element of the subtitle is in the page")
    ok("the hostile subtitle shows as text and the title stays %r" % drv.title)

    # The remote without its key, with a wrong one: refused, no buttons; a command with a
    # wrong key changes nothing.
    row0 = state()["row"]
    for url, code in (("/remote", 401), ("/remote?key=wrong", 403)):
        try:
            urllib.request.urlopen(BASE + url)
            fail(url + " was not refused")
        except urllib.error.HTTPError as e:
            if e.code != code:
                fail("%s answered %d, not %d" % (url, e.code, code))
        drv.get(BASE + url)
        if drv.find_elements(By.TAG_NAME, "button"):
            fail(url + " shows buttons")
    ok("the remote without key is refused with 401, with a wrong key 403, and shows no button")

    drv.get(BASE + "/remote?key=" + KEY)
    nxt = wait_for(lambda: [b for b in drv.find_elements(By.TAG_NAME, "button")
                            if b.text == "Next" and b.is_enabled()])
    if not nxt:
        fail("the remote has no Next button")
    words = sorted(b.text for b in drv.find_elements(By.TAG_NAME, "button"))
    if words != sorted(["Previous", "Next", "Start/Pause", "Hide", "Hold", "Panic", "Tap"]):
        fail("the remote's buttons are %r" % words)
    # The page's own socket, a message with a wrong key: refused, nothing moves.
    answer = drv.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const s = new WebSocket('ws://' + location.host + '/live?key=' + encodeURIComponent(arguments[0]));
        s.onmessage = function (e) { const m = JSON.parse(e.data); if ('refused' in m) done(m.refused); };
        s.onopen = function () { s.send(JSON.stringify({key: 'wrong', comm: 'next'})); };
        setTimeout(function () { done(null); }, 3000);""", KEY)
    if answer != 403:
        fail("a command with a wrong key was answered %r" % answer)
    code = drv.execute_async_script("""
        const done = arguments[arguments.length - 1];
        fetch('/remote/comm?key=wrong&comm=next', {method: 'POST'}).then(function (r) { done(r.status); });""")
    if code != 403:
        fail("a POST with a wrong key was answered %r" % code)
    time.sleep(0.3)
    if state()["row"] != row0:
        fail("a command with a wrong key moved the show")
    ok("commands with a wrong key are refused and change nothing")

    before = state()
    nxt[0].click()
    if not wait_for(lambda: state()["rows"] != before["rows"] or state()["row"] != before["row"], 3):
        fail("the remote's Next did not step the show")
    ok("the remote's Next steps the show")
finally:
    drv.quit()
    subprocess.run(["rm", "-rf", prof])
