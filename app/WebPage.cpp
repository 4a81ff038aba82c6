/*
 * Holds the whole web client, markup, styles and script, as one string. The script opens an event
 * stream at /events and hands each message to draw, which removes elements whose id is missing
 * from the message's order list, creates or updates those in its set, and then arranges them all
 * in that order. Player actions go the other way as small JSON posts to /input. Each page load
 * makes up a random client id and sends it with both; when a message says this client is not the
 * owner, a cover appears whose button posts to /takeover.
 */
#include "app/WebPage.h"

namespace {

// The page draws each widget the server sends at its place on a stage of the reference
// screen's size, scaled to the window with its shape kept, and sends back what the player
// does to which widget. It keeps one element per widget id and touches only the widgets a
// message changed, so a long log or a full bag stays smooth.
constexpr const char* kPage = R"PAGE(<!DOCTYPE html>
<html lang="zh-CN">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>星途</title>
<style>
html, body { margin: 0; height: 100%; background: #111; overflow: hidden; font-family: "Noto Sans CJK SC", "WenQuanYi Micro Hei", sans-serif; }
#stage { position: absolute; left: 0; top: 0; width: 1080px; height: 1920px; transform-origin: 0 0; background: #000; overflow: hidden; }
.w { position: absolute; box-sizing: border-box; }
.text { pointer-events: none; display: flex; white-space: pre-wrap; overflow-wrap: anywhere; line-height: 1.15; }
.text.nowrap { white-space: pre; }
.image { pointer-events: none; }
.image .sprite { position: absolute; left: 2px; top: 2px; font-size: 18px; color: rgba(255,255,255,0.35); white-space: nowrap; overflow: hidden; max-width: 100%; }
.image .fill { position: absolute; left: 0; top: 0; bottom: 0; }
.button, .pointer { cursor: pointer; border-radius: 6px; }
.button:hover, .pointer:hover { outline: 3px solid rgba(255,255,255,0.45); }
.off { cursor: default; background: rgba(40,40,40,0.45); }
.off:hover { outline: none; }
.toggle { cursor: pointer; color: #fff; font-size: 40px; display: flex; align-items: center; }
.scroll { overflow-y: auto; overflow-x: hidden; }
.scroll > .inner { position: relative; width: 100%; }
select.w, input.w { font-size: 34px; background: #222; color: #fff; border: 2px solid #666; }
#flow { position: absolute; left: 0; top: 0; width: 1080px; height: 1920px; overflow-y: auto; box-sizing: border-box; padding: 24px 28px; z-index: 1000000; pointer-events: none; font-size: 34px; color: #fff; }
.flow { position: relative; display: block; margin: 6px 0; pointer-events: auto; }
.flow.text { pointer-events: none; text-shadow: 0 0 4px #000, 0 0 2px #000; }
.flow.button, .flow.pointer { display: table; padding: 8px 22px; background: rgba(30, 60, 110, 0.92); border: 2px solid rgba(255,255,255,0.5); color: #fff; }
.flow.off { background: rgba(60,60,60,0.85); color: #aaa; }
.flow.image { width: 420px; height: 30px; background: #282828; border: 2px solid #888; }
.flow.scroll { display: none; }
.flow.toggle { display: flex; gap: 12px; }
.button .label { display: flex; width: 100%; height: 100%; align-items: center; justify-content: center; text-align: center; color: #fff; font-size: 34px; }
.flow.button .label { display: inline; }
#elsewhere { display: none; position: fixed; inset: 0; background: rgba(0,0,0,0.85); color: #fff; font-size: 24px; align-items: center; justify-content: center; flex-direction: column; gap: 16px; }
#elsewhere button { font-size: 22px; padding: 8px 20px; }
</style>
</head>
<body>
<div id="stage"><div id="flow"></div></div>
<div id="elsewhere"><div>游戏已在另一个页面中打开</div><button id="takeover">在这里继续</button></div>
<script>
"use strict";
const stage = document.getElementById("stage");
const flow = document.getElementById("flow");
const client = Array.from(crypto.getRandomValues(new Uint8Array(12)), b => b.toString(16).padStart(2, "0")).join("");
const shown = new Map();   // id -> {el, data, json}

function fit() {
  const k = Math.min(window.innerWidth / 1080, window.innerHeight / 1920);
  stage.style.transform = "scale(" + k + ")";
  stage.style.left = ((window.innerWidth - 1080 * k) / 2) + "px";
}
window.addEventListener("resize", fit);
fit();

function send(message) {
  message.client = client;
  fetch("/input", {method: "POST", headers: {"Content-Type": "application/json"}, body: JSON.stringify(message)});
}

function colour(hex) {
  if (!hex) return "";
  const r = parseInt(hex.substr(1, 2), 16), g = parseInt(hex.substr(3, 2), 16), b = parseInt(hex.substr(5, 2), 16);
  const a = hex.length > 7 ? parseInt(hex.substr(7, 2), 16) / 255 : 1;
  return "rgba(" + r + "," + g + "," + b + "," + a + ")";
}

const aligns = {tl: ["flex-start", "flex-start", "left"], t: ["flex-start", "center", "center"], tr: ["flex-start", "flex-end", "right"],
  l: ["center", "flex-start", "left"], c: ["center", "center", "center"], r: ["center", "flex-end", "right"],
  bl: ["flex-end", "flex-start", "left"], b: ["flex-end", "center", "center"], br: ["flex-end", "flex-end", "right"]};

// Sounds: a short tone of its own for each sound name, once the player has tapped (browsers
// allow sound only then).
let audio = null;
document.addEventListener("pointerdown", () => { if (!audio) audio = new AudioContext(); }, {capture: true});
function tone(name) {
  if (!audio || name === "" || name === "无音效") return;
  let h = 0;
  for (const ch of name) h = (h * 31 + ch.codePointAt(0)) >>> 0;
  const osc = audio.createOscillator(), gain = audio.createGain();
  osc.frequency.value = 330 + (h % 24) * 30;
  osc.type = ["sine", "triangle", "square"][h % 3];
  gain.gain.setValueAtTime(0.12, audio.currentTime);
  gain.gain.exponentialRampToValueAtTime(0.001, audio.currentTime + 0.15);
  osc.connect(gain).connect(audio.destination);
  osc.start();
  osc.stop(audio.currentTime + 0.16);
}

function make(d) {
  let el;
  if (d.k === "dropdown") {
    el = document.createElement("select");
    el.addEventListener("change", () => send({t: "choose", id: d.id, option: el.selectedIndex}));
  } else if (d.k === "input") {
    el = document.createElement("input");
    el.addEventListener("keydown", e => {
      if (e.key === "Enter") { send({t: "type", id: el.dataset.id | 0, text: el.value}); el.value = ""; e.preventDefault(); }
    });
  } else {
    el = document.createElement("div");
  }
  el.dataset.id = d.id;
  el.className = "w " + d.k;
  if (d.k === "button") {
    el.setAttribute("role", "button");
    el.addEventListener("click", () => { if (el.dataset.on === "1") send({t: "click", id: d.id}); });
  } else if (d.k === "toggle") {
    el.setAttribute("role", "checkbox");
    el.addEventListener("click", () => { if (el.dataset.on === "1") send({t: "toggle", id: d.id}); });
  } else if (d.k === "pointer") {
    el.setAttribute("role", "button");
    let down = false;
    el.addEventListener("pointerdown", () => { down = true; send({t: "press", id: d.id}); });
    el.addEventListener("pointerup", () => { if (down) { down = false; send({t: "release", id: d.id}); } });
    el.addEventListener("pointerleave", () => { if (down) { down = false; send({t: "leave", id: d.id}); } });
  } else if (d.k === "scroll") {
    const inner = document.createElement("div");
    inner.className = "inner";
    el.appendChild(inner);
    let timer = 0;
    el.addEventListener("scroll", () => {
      clearTimeout(timer);
      timer = setTimeout(() => {
        const room = el.scrollHeight - el.clientHeight;
        send({t: "scroll", id: d.id, position: room > 0 ? 1 - el.scrollTop / room : 1});
      }, 150);
    });
  }
  return el;
}

function update(el, d) {
  el.classList.toggle("flow", "flow" in d);
  if ("flow" in d) {
    el.style.left = el.style.top = el.style.width = el.style.height = "";
    el.style.marginLeft = (d.flow * 40) + "px";
  } else {
    const r = d.r;
    el.style.marginLeft = "";
    el.style.left = r[0] + "px"; el.style.top = r[1] + "px";
    el.style.width = r[2] + "px"; el.style.height = r[3] + "px";
  }
  if ("on" in d) {
    el.dataset.on = d.on ? "1" : "0";
    el.classList.toggle("off", !d.on);
    el.setAttribute("aria-label", d.label || "");
    el.setAttribute("aria-disabled", d.on ? "false" : "true");
  }
  if (d.k === "button" || d.k === "pointer") {
    const l = document.createElement("span");
    l.className = "label";
    l.textContent = d.label || "";
    el.replaceChildren(l);
  }
  if (d.k === "text") {
    const a = aligns[d.align] || aligns.tl;
    el.style.alignItems = a[0]; el.style.justifyContent = a[1]; el.style.textAlign = a[2];
    el.style.fontSize = ("flow" in d ? Math.min(Math.max(d.size, 26), 44) : d.size) + "px";
    el.style.color = colour(d.colour);
    el.classList.toggle("nowrap", !d.wrap);
    const inner = document.createElement("span");
    for (const [t, c] of d.spans) {
      const s = document.createElement("span");
      s.textContent = t;
      if (c) s.style.color = colour(c);
      inner.appendChild(s);
    }
    el.replaceChildren(inner);
  } else if (d.k === "image") {
    el.replaceChildren();
    if ("fill" in d) {
      // A listed bar shows its own background; a placed one shows what lies behind it.
      el.style.background = "flow" in d ? "" : "transparent";
      const f = document.createElement("div");
      f.className = "fill";
      f.style.width = (d.fill * 100) + "%";
      f.style.background = colour(d.colour);
      el.appendChild(f);
    } else {
      el.style.background = colour(d.colour);
    }
    if (d.sprite) {
      const s = document.createElement("div");
      s.className = "sprite";
      s.textContent = d.sprite;
      el.appendChild(s);
    }
  } else if (d.k === "toggle") {
    el.textContent = (d.value ? "☑ " : "☐ ") + (d.label || "");
    el.setAttribute("aria-checked", d.value ? "true" : "false");
  } else if (d.k === "dropdown") {
    if (JSON.stringify(d.options) !== el.dataset.options) {
      el.replaceChildren(...d.options.map(o => { const op = document.createElement("option"); op.textContent = o; return op; }));
      el.dataset.options = JSON.stringify(d.options);
    }
    el.selectedIndex = d.value;
    el.disabled = !d.on;
  } else if (d.k === "input") {
    el.placeholder = d.value;
    el.setAttribute("aria-label", d.value);
    el.disabled = !d.on;
    if (d.limit > 0) el.maxLength = d.limit;
    el.inputMode = d.digits ? "numeric" : "text";
  } else if (d.k === "scroll") {
    el.firstChild.style.height = (d.content || 0) + "px";
  }
}

function draw(message) {
  document.getElementById("elsewhere").style.display = message.owner ? "none" : "flex";
  for (const t of message.sounds) tone(t);
  const keep = new Set(message.order);
  for (const [id, entry] of shown) {
    if (!keep.has(id)) { entry.el.remove(); shown.delete(id); }
  }
  for (const [key, d] of Object.entries(message.set)) {
    const id = Number(key);
    let entry = shown.get(id);
    if (!entry || entry.data.k !== d.k) {
      if (entry) entry.el.remove();
      entry = {el: make(d), data: d};
      shown.set(id, entry);
    }
    entry.data = d;
    update(entry.el, d);
  }
  // Drawing order: later widgets lie in front, and listed ones follow one another. Each
  // widget goes into its scroll area's rows, the list, or onto the stage.
  const last = new Map();
  message.order.forEach((id, i) => {
    const entry = shown.get(id);
    if (!entry) return;
    const area = entry.data.s ? shown.get(entry.data.s) : null;
    const parent = area ? area.el.firstChild : ("flow" in entry.data ? flow : stage);
    const before = last.has(parent) ? last.get(parent).nextSibling : parent.firstChild;
    if (before !== entry.el) parent.insertBefore(entry.el, before);
    last.set(parent, entry.el);
    entry.el.style.zIndex = i + 1;
  });
}

document.addEventListener("keydown", e => {
  if (e.key === "Escape") send({t: "escape"});
});
document.getElementById("takeover").addEventListener("click", () => {
  fetch("/takeover", {method: "POST", headers: {"Content-Type": "application/json"}, body: JSON.stringify({client})});
});
const events = new EventSource("/events?client=" + client);
events.onmessage = e => draw(JSON.parse(e.data));
</script>
</body>
</html>
)PAGE";

}  // namespace

// The string is built on the first call and lives until the program ends, so callers may keep the
// reference. The script's field names t, id, option, text and position must match what
// WebInput::Parse reads. The stage size 1080 by 1920 stands in the styles as well as in fit, so
// both change together: a window of 1080 by 960 gives the scale min(1, 0.5) = 0.5 and a left
// margin of (1080 - 540) / 2 = 270. Scrolling is reported once it has rested for 150 ms, as 1 -
// scrollTop / room: 100 of 400 pixels down gives 0.75.
const std::string& WebPage::Html() {
    static const std::string page(kPage);
    return page;
}
