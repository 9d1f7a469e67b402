// The game's page: draws the visible screen tree that the game publishes and
// sends presses, typing, selections and slider moves back. No framework.
"use strict";

const token = new URLSearchParams(location.search).get("token");
const screen = document.getElementById("screen");
const elements = new Map();   // node id -> element, reused across views
let version = 0;
let quit = false;
let wantFullScreen = false;

function apiUrl(path) {
  if (!token) return path;
  return path + (path.includes("?") ? "&" : "?") + "token=" + encodeURIComponent(token);
}

// ---- rich text ------------------------------------------------------------

function escapeHtml(text) {
  return text.replace(/[&<>"']/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "'": "&#39;" })[c]);
}

function safeColor(value) {
  if (/^#[0-9a-fA-F]{3,8}$/.test(value) || /^[a-zA-Z]{3,20}$/.test(value)) return value;
  return null;
}

// Turns the game's tags <color=..>, <size=..>, <b>, <i> into spans; all other
// text is escaped.
function richText(text) {
  const tag = /<(\/?)(color|size|b|i)(?:=([^>]*))?>/g;
  let html = "";
  let last = 0;
  const open = [];
  for (let m; (m = tag.exec(text)); ) {
    html += escapeHtml(text.slice(last, m.index));
    last = tag.lastIndex;
    const [, closing, name, arg] = m;
    if (closing) {
      const at = open.lastIndexOf(name);
      if (at < 0) continue;
      while (open.length > at) {
        const n = open.pop();
        html += n === "b" ? "</b>" : n === "i" ? "</i>" : "</span>";
      }
    } else if (name === "color" && safeColor(arg || "")) {
      html += `<span style="color:${safeColor(arg)}">`;
      open.push(name);
    } else if (name === "size" && /^\d{1,4}$/.test(arg || "")) {
      html += `<span style="font-size:max(10px, calc(var(--u) * ${arg}))">`;
      open.push(name);
    } else if (name === "b" || name === "i") {
      html += `<${name}>`;
      open.push(name);
    } else {
      html += escapeHtml(m[0]);
    }
  }
  html += escapeHtml(text.slice(last));
  while (open.length) {
    const n = open.pop();
    html += n === "b" ? "</b>" : n === "i" ? "</i>" : "</span>";
  }
  return html;
}

// ---- sprites: small drawings of our own, one style per kind ---------------

function hash(text) {
  let h = 2166136261;
  for (const ch of text) h = Math.imul(h ^ ch.codePointAt(0), 16777619);
  return h >>> 0;
}
function pick(list, h, shift = 0) { return list[(h >>> shift) % list.length]; }
function rgba(c) { return `rgba(${Math.round(c[0] * 255)},${Math.round(c[1] * 255)},${Math.round(c[2] * 255)},${c[3]})`; }

const SKIN = ["#f5d0b5", "#e8b894", "#c98e62", "#a56b43", "#7a4b2b"];
const HAIR = ["#2b1b0e", "#5a3820", "#111", "#8d5524", "#c9a14a", "#444"];
const SHIRT = ["#c62828", "#1565c0", "#2e7d32", "#f9a825", "#6a1b9a", "#00838f", "#ef6c00", "#37474f"];
const ICONS = {
  mail: '<rect x="14" y="24" width="52" height="34" rx="4" fill="#fff"/><path d="M14 26 L40 46 L66 26" stroke="#1565c0" stroke-width="4" fill="none"/>',
  calendar: '<rect x="16" y="20" width="48" height="44" rx="5" fill="#fff"/><rect x="16" y="20" width="48" height="12" fill="#c62828"/><g fill="#555"><rect x="22" y="38" width="8" height="7"/><rect x="36" y="38" width="8" height="7"/><rect x="50" y="38" width="8" height="7"/><rect x="22" y="50" width="8" height="7"/><rect x="36" y="50" width="8" height="7"/></g>',
  news: '<rect x="16" y="18" width="48" height="44" rx="3" fill="#fff"/><g fill="#777"><rect x="22" y="24" width="36" height="6"/><rect x="22" y="36" width="16" height="20"/><rect x="42" y="36" width="16" height="3"/><rect x="42" y="44" width="16" height="3"/><rect x="42" y="52" width="16" height="3"/></g>',
  settings: '<circle cx="40" cy="40" r="18" fill="none" stroke="#fff" stroke-width="8" stroke-dasharray="7 5"/><circle cx="40" cy="40" r="8" fill="#fff"/>',
  ball: '<circle cx="40" cy="40" r="22" fill="#fff" stroke="#222" stroke-width="2"/><polygon points="40,30 49,37 46,48 34,48 31,37" fill="#222"/>',
  money: '<circle cx="40" cy="40" r="22" fill="#ffd54f" stroke="#f9a825" stroke-width="4"/><text x="40" y="49" font-size="26" text-anchor="middle" fill="#8d6e00" font-weight="bold">¥</text>',
  star: '<polygon points="40,16 47,33 66,34 51,46 56,64 40,54 24,64 29,46 14,34 33,33" fill="#ffd54f"/>',
};

function svg(body, label) {
  return `<svg viewBox="0 0 80 80" role="img" aria-label="${escapeHtml(label)}">${body}</svg>`;
}

function drawPortrait(name, h) {
  const skin = pick(SKIN, h), hair = pick(HAIR, h, 3), shirt = pick(SHIRT, h, 7);
  return svg(`<rect width="80" height="80" rx="10" fill="#dfe9f3"/>
    <path d="M14 80 Q14 56 40 56 Q66 56 66 80 Z" fill="${shirt}"/>
    <circle cx="40" cy="36" r="16" fill="${skin}"/>
    <path d="M24 34 Q26 16 40 18 Q56 16 56 34 Q50 24 40 25 Q30 24 24 34 Z" fill="${hair}"/>
    <circle cx="34" cy="37" r="2" fill="#222"/><circle cx="46" cy="37" r="2" fill="#222"/>
    <path d="M35 45 Q40 48 45 45" stroke="#8a4b3b" stroke-width="2" fill="none"/>`, name);
}

function drawEmblem(name, h, label) {
  const a = pick(SHIRT, h), b = pick(SHIRT, h, 5) === a ? "#fff" : pick(SHIRT, h, 5);
  const stripe = h % 3;
  const pattern = stripe === 0 ? `<rect x="34" y="8" width="12" height="64" fill="${b}"/>`
    : stripe === 1 ? `<rect x="10" y="30" width="60" height="14" fill="${b}"/>`
    : `<path d="M10 10 L70 70 L70 56 L24 10 Z" fill="${b}"/>`;
  return svg(`<defs><clipPath id="s${h}"><path d="M10 8 H70 V40 Q70 64 40 74 Q10 64 10 40 Z"/></clipPath></defs>
    <g clip-path="url(#s${h})"><rect width="80" height="80" fill="${a}"/>${pattern}</g>
    <path d="M10 8 H70 V40 Q70 64 40 74 Q10 64 10 40 Z" fill="none" stroke="#222" stroke-width="3"/>
    <text x="40" y="48" font-size="20" text-anchor="middle" fill="#fff" stroke="#222" stroke-width="1" font-weight="bold">${escapeHtml(label.slice(0, 2))}</text>`, name);
}

function drawIcon(name, h, label) {
  const body = ICONS[label] ||
    `<text x="40" y="52" font-size="34" text-anchor="middle" fill="#fff" font-weight="bold">${escapeHtml([...label][0] || "?")}</text>`;
  return svg(`<rect x="6" y="6" width="68" height="68" rx="16" fill="${pick(SHIRT, h)}"/>${body}`, name);
}

function drawGrade(name, h, label) {
  const colors = { S: "#ff8f00", A: "#c62828", B: "#6a1b9a", C: "#1565c0", D: "#2e7d32", E: "#616161" };
  return svg(`<circle cx="40" cy="40" r="32" fill="${colors[label] || pick(SHIRT, h)}"/>
    <text x="40" y="54" font-size="38" text-anchor="middle" fill="#fff" font-weight="bold">${escapeHtml(label.slice(0, 2))}</text>`, name);
}

function drawMark(name, h) {
  return svg(`<circle cx="40" cy="40" r="14" fill="#ffd54f" stroke="#f57f17" stroke-width="4"/>`, name);
}

// A background: two colours of a gradient for a node's box, light or dark
// (the contrast fitting below picks the tone on which the box's texts read).
function backgroundColors(label, tone = "light") {
  const h = hash(label);
  let pair;
  // Days already past on the calendar are greyed out.
  if (/^calendar-past-/.test(label)) pair = ["#cfd8dc", "#b0bec5"];
  else if (/grass|pitch|match|field/.test(label)) pair = ["#2e7d32", "#388e3c"];
  else if (/stadium/.test(label)) pair = ["#0d2a4a", "#2e7d32"];
  else pair = [pick(SHIRT, h), pick(SHIRT, h, 4)];
  const rgb = pair.map(hexRgb);
  return tone === "dark" ? rgb.map((c) => mix(c, [0, 0, 0], 0.55)) : rgb.map((c) => mix(c, [1, 1, 1], 0.8));
}
function backgroundCss(label, tone) {
  const [a, b] = backgroundColors(label, tone).map((c) => rgba([...c, 1]));
  if (/grass|pitch|match|field/.test(label)) return `repeating-linear-gradient(90deg,${a} 0 60px,${b} 60px 120px)`;
  return `linear-gradient(135deg,${a},${b})`;
}
function hexRgb(hex) {
  const v = hex.length === 4 ? hex.slice(1).split("").map((c) => c + c) : [hex.slice(1, 3), hex.slice(3, 5), hex.slice(5, 7)];
  return v.map((x) => parseInt(x, 16) / 255);
}
function mix(a, b, t) { return [0, 1, 2].map((i) => a[i] + (b[i] - a[i]) * t); }

// Weekly schedule pictures: one drawing per activity, and a frame for the
// highlighted cell or row.
const SCHEDULE = {
  none: '<rect x="14" y="14" width="52" height="52" rx="8" fill="#f4f4f4" stroke="#bbb" stroke-width="3" stroke-dasharray="6 5"/>',
  ground: '<rect x="8" y="16" width="64" height="48" rx="4" fill="#388e3c"/><g stroke="#fff" stroke-width="2.5" fill="none"><rect x="12" y="20" width="56" height="40"/><line x1="40" y1="20" x2="40" y2="60"/><circle cx="40" cy="40" r="8"/><rect x="12" y="32" width="8" height="16"/><rect x="60" y="32" width="8" height="16"/></g>',
  gym: '<rect x="6" y="6" width="68" height="68" rx="16" fill="#455a64"/><g fill="#eceff1"><rect x="14" y="28" width="8" height="24" rx="2"/><rect x="22" y="32" width="6" height="16" rx="2"/><rect x="58" y="28" width="8" height="24" rx="2"/><rect x="52" y="32" width="6" height="16" rx="2"/><rect x="28" y="37" width="24" height="6"/></g>',
  counselling: '<rect x="6" y="6" width="68" height="68" rx="16" fill="#7e57c2"/><path d="M18 22 H62 A6 6 0 0 1 68 28 V48 A6 6 0 0 1 62 54 H34 L22 64 V54 H18 A6 6 0 0 1 12 48 V28 A6 6 0 0 1 18 22 Z" fill="#fff"/><path d="M40 48 C28 40 30 30 36 30 C39 30 40 33 40 34 C40 33 41 30 44 30 C50 30 52 40 40 48 Z" fill="#e57373"/>',
  rest: '<rect x="6" y="6" width="68" height="68" rx="16" fill="#1a237e"/><path d="M46 16 A20 20 0 1 0 64 42 A16 16 0 1 1 46 16 Z" fill="#fff59d"/><g fill="#fff" font-size="12" font-weight="bold"><text x="18" y="30">z</text><text x="26" y="22">z</text></g>',
  highlight: '<rect x="4" y="4" width="72" height="72" rx="12" fill="none" stroke="#ffb300" stroke-width="6"/>',
};

// Places of a schedule entry: the club, the city and home; "-chosen" marks the
// selected one with a gold ring.
const PLACES = {
  club: '<rect x="18" y="34" width="44" height="30" fill="#90a4ae"/><polygon points="14,36 40,18 66,36" fill="#546e7a"/><rect x="36" y="46" width="8" height="18" fill="#37474f"/><line x1="40" y1="18" x2="40" y2="6" stroke="#333" stroke-width="2"/><polygon points="40,6 52,10 40,14" fill="#c62828"/>',
  city: '<g fill="#78909c"><rect x="10" y="34" width="14" height="32"/><rect x="26" y="18" width="14" height="48"/><rect x="42" y="26" width="12" height="40"/><rect x="56" y="40" width="14" height="26"/></g><g fill="#fff59d"><rect x="30" y="24" width="4" height="4"/><rect x="30" y="34" width="4" height="4"/><rect x="46" y="32" width="4" height="4"/><rect x="14" y="40" width="4" height="4"/></g>',
  home: '<polygon points="12,40 40,16 68,40" fill="#d84315"/><rect x="20" y="40" width="40" height="26" fill="#ffe0b2"/><rect x="36" y="48" width="10" height="18" fill="#6d4c41"/><rect x="24" y="46" width="8" height="8" fill="#81d4fa"/>',
};

function drawSchedule(name, label) {
  return svg(SCHEDULE[label] || SCHEDULE.none, name);
}

function drawPlace(name, label) {
  const chosen = label.endsWith("-chosen");
  const place = PLACES[chosen ? label.slice(0, -"-chosen".length) : label] || PLACES.club;
  const ring = chosen ? '<circle cx="40" cy="40" r="36" fill="#fff8e1" stroke="#ffb300" stroke-width="5"/>'
                      : '<circle cx="40" cy="40" r="36" fill="#eceff1"/>';
  return svg(ring + place, name);
}

// A formation's pitch diagram ("lineup/3-5-2/A"): the keeper at the bottom,
// then each line of the formation from defence to attack.
function drawLineup(name, label) {
  const lines = (label.split("/")[0].match(/\d+/g) || []).map(Number).filter((n) => n > 0 && n <= 6);
  const rows = [1, ...lines];
  let dots = "";
  rows.forEach((count, r) => {
    const y = 72 - (r * 60) / Math.max(1, rows.length - 1);
    for (let i = 0; i < count; ++i) {
      const x = 10 + ((i + 0.5) * 60) / count;
      dots += `<circle cx="${x.toFixed(1)}" cy="${y.toFixed(1)}" r="4" fill="${r === 0 ? "#ffd54f" : "#fff"}" stroke="#1b5e20" stroke-width="1.5"/>`;
    }
  });
  return svg(`<rect x="2" y="2" width="76" height="76" rx="4" fill="#2e7d32"/>
    <g stroke="#c8e6c9" stroke-width="1.5" fill="none"><rect x="6" y="6" width="68" height="68"/>
    <line x1="6" y1="40" x2="74" y2="40"/><circle cx="40" cy="40" r="9"/>
    <rect x="26" y="62" width="28" height="12"/><rect x="26" y="6" width="28" height="12"/></g>${dots}`, name);
}

// A position's place on a small pitch ("position/ST").
const PLACES_ON_PITCH = { GK: [40, 70], CD: [40, 58], CB: [40, 58], LB: [16, 54], RB: [64, 54], DM: [40, 46],
  CM: [40, 38], LM: [14, 36], RM: [66, 36], AM: [40, 28], LW: [16, 20], RW: [64, 20], CF: [40, 18], ST: [40, 12] };
function drawPosition(name, label) {
  const [x, y] = PLACES_ON_PITCH[label.slice(0, 2).toUpperCase()] || [40, 40];
  return svg(`<rect x="8" y="2" width="64" height="76" rx="4" fill="#2e7d32"/>
    <g stroke="#c8e6c9" stroke-width="1.5" fill="none"><line x1="8" y1="40" x2="72" y2="40"/><circle cx="40" cy="40" r="8"/></g>
    <circle cx="${x}" cy="${y}" r="7" fill="#ffd54f" stroke="#1b1b1b" stroke-width="2"/>`, name);
}

// A table mark ("rank/3", "rank/升级", "rank/降级", "rank/冠军杯", "rank/预选赛").
function drawRank(name, label) {
  if (/^\d+$/.test(label)) {
    const fill = label === "1" ? "#ffb300" : label === "2" ? "#90a4ae" : label === "3" ? "#a1662f" : "#37474f";
    return svg(`<circle cx="40" cy="40" r="30" fill="${fill}"/><text x="40" y="52" font-size="32" text-anchor="middle" fill="#fff" font-weight="bold">${escapeHtml(label)}</text>`, name);
  }
  const marks = {
    "升级": '<polygon points="40,12 68,48 52,48 52,68 28,68 28,48 12,48" fill="#2e7d32"/>',
    "降级": '<polygon points="40,68 68,32 52,32 52,12 28,12 28,32 12,32" fill="#c62828"/>',
    "冠军杯": '<path d="M24 14 H56 V30 Q56 48 40 50 Q24 48 24 30 Z" fill="#ffb300"/><path d="M24 20 H14 Q14 34 26 36 M56 20 H66 Q66 34 54 36" stroke="#ffb300" stroke-width="4" fill="none"/><rect x="36" y="50" width="8" height="10" fill="#ffb300"/><rect x="26" y="60" width="28" height="8" rx="2" fill="#8d6e00"/>',
    "预选赛": '<line x1="22" y1="10" x2="22" y2="70" stroke="#455a64" stroke-width="4"/><polygon points="24,12 62,24 24,36" fill="#1565c0"/>',
  };
  return svg(marks[label] || `<rect x="10" y="22" width="60" height="36" rx="8" fill="#455a64"/><text x="40" y="47" font-size="18" text-anchor="middle" fill="#fff">${escapeHtml([...label].slice(0, 3).join(""))}</text>`, name);
}

// Returns {html} for a drawn sprite, {css} for a background, or {unknown}.
function drawSprite(name) {
  const slash = name.indexOf("/");
  const kind = slash > 0 ? name.slice(0, slash) : "";
  const label = slash > 0 ? name.slice(slash + 1) : name;
  const h = hash(name);
  switch (kind) {
    case "portrait": return { html: drawPortrait(name, h) };
    case "emblem": return { html: drawEmblem(name, h, label) };
    case "icon": return { html: drawIcon(name, h, label) };
    case "grade": return { html: drawGrade(name, h, label) };
    case "mark": return { html: drawMark(name, h) };
    case "schedule": return { html: drawSchedule(name, label) };
    case "place": return { html: drawPlace(name, label) };
    case "lineup": return { html: drawLineup(name, label) };
    case "position": return { html: drawPosition(name, label) };
    case "rank": return { html: drawRank(name, label) };
    case "bg": return { css: backgroundCss(label) };
    default: return { unknown: true };
  }
}

// ---- drawing the tree -----------------------------------------------------

function partOf(el, key, make) {
  el.parts = el.parts || {};
  if (!el.parts[key]) el.parts[key] = make();
  return el.parts[key];
}

function drawImage(el, node, standalone) {
  const image = node.image;
  el.style.backgroundColor = "";
  el.style.backgroundImage = "";
  if (!image) { if (el.parts) delete el.parts.sprite; return; }
  if (!image.sprite) {
    el.style.backgroundColor = rgba(image.color);
    if (el.parts) delete el.parts.sprite;
    return;
  }
  const drawn = drawSprite(image.sprite);
  if (drawn.css && !standalone) {
    el.style.backgroundImage = drawn.css;
    el.style.opacity = "";
    if (el.parts) delete el.parts.sprite;
    return;
  }
  const part = partOf(el, "sprite", () => document.createElement("span"));
  const key = image.sprite + "|" + image.color.join(",");
  if (part.dataset.key !== key) {
    part.dataset.key = key;
    part.className = "sprite" + (drawn.unknown ? " unknown" : "");
    if (drawn.unknown) part.textContent = image.sprite;
    else if (drawn.css) part.innerHTML = `<svg viewBox="0 0 80 80"><foreignObject width="80" height="80"><div xmlns="http://www.w3.org/1999/xhtml" style="width:80px;height:80px;background:${drawn.css}"></div></foreignObject></svg>`;
    else part.innerHTML = drawn.html;
    part.style.opacity = image.color[3];
    // A transparent picture is not seen: not drawn, not read out, not in the way.
    part.style.visibility = image.color[3] > 0 ? "" : "hidden";
    if (image.color[3] > 0) part.removeAttribute("aria-hidden"); else part.setAttribute("aria-hidden", "true");
    const grey = image.color[0] < 0.9 && Math.abs(image.color[0] - image.color[1]) < 0.05 && Math.abs(image.color[1] - image.color[2]) < 0.05;
    part.style.filter = grey ? `grayscale(1) brightness(${0.4 + image.color[0]})` : "";
  }
}

function drawText(el, node) {
  if (!node.text) { if (el.parts) delete el.parts.text; return; }
  const part = partOf(el, "text", () => { const s = document.createElement("span"); s.className = "text"; return s; });
  const key = node.text.text + "|" + node.text.size + "|" + node.text.color.join(",");
  if (part.dataset.key === key) return;
  part.dataset.key = key;
  part.innerHTML = richText(node.text.text);
  part.style.color = rgba(node.text.color);
  part.style.fontSize = `max(12px, calc(var(--u) * ${node.text.size}))`;
}

function drawControls(el, node) {
  if (node.dropdown) {
    const select = partOf(el, "control", () => {
      const s = document.createElement("select");
      s.addEventListener("change", () => send(Number(el.dataset.id), "select", Number(s.value)));
      return s;
    });
    const key = JSON.stringify(node.dropdown.options);
    if (select.dataset.key !== key) {
      select.dataset.key = key;
      select.replaceChildren(...node.dropdown.options.map((text, i) => {
        const o = document.createElement("option");
        o.value = String(i);
        o.textContent = text;
        return o;
      }));
    }
    if (document.activeElement !== select) select.value = String(node.dropdown.value);
    select.disabled = !node.dropdown.interactable;
  } else if (node.input) {
    const input = partOf(el, "control", () => {
      const i = document.createElement("input");
      i.type = "text";
      i.addEventListener("change", () => send(Number(el.dataset.id), "type", i.value));
      i.addEventListener("keydown", (e) => { if (e.key === "Enter") i.blur(); });
      return i;
    });
    if (document.activeElement !== input) input.value = node.input.text;
    input.placeholder = node.input.placeholder;
    if (node.input.limit > 0) input.maxLength = node.input.limit; else input.removeAttribute("maxlength");
    input.disabled = !node.input.interactable;
  } else if (node.slider && !node.slider.interactable) {
    // A read-only slider is a level bar: its fill (its own child, the fill
    // picture in the colour the game gives it) as wide as the value's share.
    if (el.parts && el.parts.control && !el.parts.control.classList.contains("bar")) delete el.parts.control;
    const bar = partOf(el, "control", () => {
      const b = document.createElement("div");
      b.className = "bar";
      b.setAttribute("role", "progressbar");
      return b;
    });
    const { min, max, value } = node.slider;
    const share = max > min ? Math.min(1, Math.max(0, (value - min) / (max - min))) : 0;
    bar.style.setProperty("--fill", String(share));
    bar.setAttribute("aria-valuemin", String(min));
    bar.setAttribute("aria-valuemax", String(max));
    bar.setAttribute("aria-valuenow", String(value));
  } else if (node.slider) {
    if (el.parts && el.parts.control && el.parts.control.type !== "range") delete el.parts.control;
    const range = partOf(el, "control", () => {
      const r = document.createElement("input");
      r.type = "range";
      r.addEventListener("change", () => send(Number(el.dataset.id), "slide", Number(r.value)));
      return r;
    });
    range.min = node.slider.min;
    range.max = node.slider.max;
    range.step = node.slider.whole ? 1 : "any";
    if (document.activeElement !== range) range.value = node.slider.value;
    range.disabled = !node.slider.interactable;
  } else if (node.toggle) {
    const box = partOf(el, "control", () => {
      const c = document.createElement("input");
      c.type = "checkbox";
      c.tabIndex = -1;
      return c;
    });
    const type = node.toggle.group ? "radio" : "checkbox";  // one of a group looks like a choice
    if (box.type !== type) box.type = type;
    box.checked = node.toggle.isOn;
  } else if (el.parts) {
    delete el.parts.control;
  }
}

function classesOf(node) {
  const names = ["node"];
  const layout = node.layout ? node.layout.kind : "";
  if (layout.startsWith("grid")) names.push("l-grid");
  else if (layout) names.push("l-" + layout.replace(/[^a-z-]/g, ""));
  if (node.button) names.push("button", node.button.interactable ? "" : "disabled");
  if (node.toggle) names.push("toggle", node.toggle.interactable ? "" : "disabled", node.toggle.isOn ? "on" : "");
  if (node.scroll) names.push("scroll", node.scroll.horizontal ? "horizontal" : "");
  const alone = !(node.children || []).length && !node.text && !node.button && !node.toggle;
  if (alone && !node.layout && node.image && !node.image.sprite) names.push("swatch");
  return names.filter(Boolean).join(" ");
}

function elementFor(id) {
  let el = elements.get(id);
  if (!el) {
    el = document.createElement("div");
    el.dataset.id = id;
    el.addEventListener("keydown", (e) => {
      if ((e.key === "Enter" || e.key === " ") && el.current && (el.current.button || el.current.toggle)) {
        e.preventDefault();
        el.click();
      }
    });
    elements.set(id, el);
  }
  return el;
}

// One listener for every press: the nearest button or toggle under the pointer.
screen.addEventListener("click", (e) => {
  const el = e.target.closest(".button, .toggle");
  const live = el && el.current;
  if (!live || e.target.closest("select, input[type=text], input[type=range]")) return;
  if (live.button && live.button.interactable) send(live.id, "press");
  else if (live.toggle && live.toggle.interactable) send(live.id, "toggle", !live.toggle.isOn);
});

// Draws one node's own element from its record: classes, offsets, widgets,
// and the elements of its shown children in order (a child's own drawing is
// done when its record is drawn).
function render(node) {
  const el = elementFor(node.id);
  el.current = node;
  el.dataset.name = node.name;
  const cls = classesOf(node) + ["chosen", "pulse"].filter((c) => el.classList.contains(c)).map((c) => " " + c).join("");
  if (el.className !== cls) el.className = cls;
  if (node.button || node.toggle) {
    el.tabIndex = 0;
    el.setAttribute("role", node.button ? "button" : "checkbox");
    const off = !(node.button || node.toggle).interactable;
    if (off) el.setAttribute("aria-disabled", "true"); else el.removeAttribute("aria-disabled");
  }
  const layout = node.layout || {};
  const grid = /^grid:(\d{1,2})$/.exec(layout.kind || "");
  // A wide table (eight columns or more) keeps its columns on a phone and
  // scrolls sideways in its own box; other grids fold.
  const table = grid && Number(grid[1]) >= 8 && window.innerWidth < 700;
  setStyle(el, "gridTemplateColumns", !grid ? "" : table ? `repeat(${grid[1]}, max-content)`
    : `repeat(${gridColumns(Number(grid[1]))}, minmax(0, 1fr))`);
  el.classList.toggle("table-scroll", !!table);
  moveTo(el, layout.x || 0, layout.y || 0);
  const children = node.children || [];
  placeCells(children, grid ? (table ? Number(grid[1]) : gridColumns(Number(grid[1]))) : 0, layout.places);
  // A box's width is what it takes at least (up to its parent's); a picture
  // keeps its own.
  const box = children.length || node.text || node.button || node.toggle;
  const width = layout.width ? `min(100%, calc(var(--u) * ${layout.width}))` : "";
  setStyle(el, "width", box ? "" : width);
  setStyle(el, "minWidth", box ? width : "");
  el.classList.toggle("sized", !!(layout.width || layout.height) && !box);
  // A box's height is where it starts: its content may need more (only a
  // picture, a stack of layers and a scrolling box keep theirs).
  const heightKey = node.scroll ? "maxHeight"
    : (children.length || node.text) && !/^stack/.test(layout.kind || "") ? "minHeight" : "height";
  const height = layout.height ? `calc(var(--u) * ${layout.height} * 1.6)` : "";
  for (const key of ["height", "minHeight", "maxHeight"]) setStyle(el, key, key === heightKey ? height : "");
  drawImage(el, node, !children.length && !node.text && !node.button && !node.toggle && !node.layout);
  drawText(el, node);
  drawControls(el, node);
  if (node.scroll && el.dataset.toTop !== String(node.scroll.toTop)) {
    if (el.dataset.toTop !== undefined) el.scrollTop = 0;
    el.dataset.toTop = String(node.scroll.toTop);
  }
  const wanted = [];
  const parts = el.parts || {};
  for (const key of ["sprite", "control", "text"]) if (parts[key]) wanted.push(parts[key]);
  // A level bar holds the slider's children: they are its fill.
  const bar = parts.control && parts.control.classList.contains("bar") ? parts.control : null;
  const inner = children.map((id) => elementFor(id));
  if (bar) {
    bar.classList.toggle("bare", inner.length === 0);
    fillWith(bar, inner);
  } else {
    wanted.push(...inner);
  }
  fillWith(el, wanted);
  return el;
}

// Puts `wanted` as the element's children, moving only what is out of place
// (a moved element loses the focus).
function fillWith(el, wanted) {
  const now = el.childNodes;
  for (let i = 0; i < wanted.length; ++i) if (now[i] !== wanted[i]) el.insertBefore(wanted[i], now[i] || null);
  while (now.length > wanted.length) el.lastChild.remove();
}

// A grid's columns: all of them where there is room; on a phone the most
// that leave a finger's width of text each, keeping pairs (caption and
// value) together in grids of an even count.
function gridColumns(n) {
  const wide = window.innerWidth;
  if (wide >= 700) return n;
  let best = 1;
  for (let d = 1; d <= n; ++d) {
    if (n % d !== 0 || (n % 2 === 0 && d % 2 !== 0 && d !== 1)) continue;
    if (wide / d >= 110) best = d;
  }
  return best;
}

// A grid's hidden cells keep their places: where the game lists the places
// of the shown cells, each stands in its own row and column (a month's first
// day under its weekday). A grid folded to one column is a plain list.
function placeCells(children, columns, places) {
  const placed = columns > 1 && Array.isArray(places) && places.length === children.length;
  children.forEach((id, k) => {
    const cell = elementFor(id);
    setStyle(cell, "gridRow", placed ? String(Math.floor(places[k] / columns) + 1) : "");
    setStyle(cell, "gridColumn", placed ? String((places[k] % columns) + 1) : "");
  });
}

// A node's offset; a small step (a ticker's move) glides to its new place,
// so a view every tenth of a second still moves smoothly.
function moveTo(el, x, y) {
  const was = el.offset || [0, 0];
  if (was[0] === x && was[1] === y) return;
  const step = Math.abs(x - was[0]) + Math.abs(y - was[1]);
  const glide = el.offset && step < 60;
  el.style.transition = glide ? "transform 0.15s linear" : "";
  if (glide) el.dataset.moving = "1";
  el.offset = [x, y];
  el.style.transform = x || y ? `translate(calc(var(--u) * ${x}), calc(var(--u) * ${-y}))` : "";
}

// ---- the view: a table of node records, kept up to date by change views ---

const records = new Map();  // node id -> {id, name, <widgets>, children: [ids]}
let head = {};
let rootId = null;

// A whole view's tree becomes records; returns their ids.
function flatten(node, into) {
  const record = { ...node, children: (node.children || []).map((c) => c.id) };
  into.set(node.id, record);
  for (const child of node.children || []) flatten(child, into);
}

// Applies a view from the server and returns the ids of records to draw.
function takeView(body) {
  if (body.since === undefined) {
    const { root, ...rest } = body.view;
    head = rest;
    records.clear();
    if (root) flatten(root, records);
    rootId = root ? root.id : null;
    return [...records.keys()];
  }
  if (body.head) head = body.head;
  if (body.root !== undefined) rootId = body.root;
  for (const id of body.removed || []) records.delete(id);
  const drawn = [];
  for (const change of body.nodes || []) {
    const { drop, ...parts } = change;
    const record = { ...(records.get(change.id) || { children: [] }), ...parts };
    for (const key of drop || []) delete record[key];
    records.set(change.id, record);
    drawn.push(change.id);
  }
  return drawn;
}

function isModal(record) {
  return !!record.layout && (record.layout.kind === "popup" || record.layout.kind === "dialog");
}

// The topmost open modal: the last one in drawing order (a modal opened in
// another is drawn over it, a later sibling over an earlier one), or null.
function topmostModal() {
  let top = null;
  const stack = rootId !== null && records.has(rootId) ? [rootId] : [];
  while (stack.length) {
    const record = records.get(stack.pop());
    if (!record) continue;
    if (isModal(record)) top = record.id;
    for (let i = record.children.length - 1; i >= 0; --i) stack.push(record.children[i]);
  }
  return top === null ? null : elements.get(top) || null;
}

// What lies under the topmost modal is inert: every sibling of the modal and
// of each box that holds it, so no press, focus or key reaches it. Focus
// moves into a modal as it opens and back to where it was when it closes.
let inertNow = new Set();
let modalNow = null;
let focusBefore = null;
let focusLast = null;  // the last element focused outside a modal
document.addEventListener("focusin", (e) => { if (!modalNow) focusLast = e.target; });
function holdModal(modal) {
  const next = new Set();
  for (let at = modal; at && at !== screen && at.parentElement; at = at.parentElement)
    for (const sibling of at.parentElement.children) if (sibling !== at) next.add(sibling);
  for (const el of inertNow) if (!next.has(el)) el.inert = false;
  for (const el of next) if (!el.inert) el.inert = true;
  inertNow = next;
  if (modal === modalNow) return;
  if (modal) {
    if (!modalNow) focusBefore = modal.contains(document.activeElement) || document.activeElement === document.body
      ? focusLast : document.activeElement;
    if (!modal.contains(document.activeElement)) {
      const first = modal.querySelector(".button:not(.disabled), .toggle:not(.disabled), input:not([disabled]), select:not([disabled])");
      if (first) first.focus({ preventScroll: true });
      else { modal.tabIndex = -1; modal.focus({ preventScroll: true }); }
    }
  } else if (focusBefore && focusBefore.isConnected && !focusBefore.closest("[inert]")) {
    focusBefore.focus({ preventScroll: true });
    focusBefore = null;
  }
  modalNow = modal;
}

// ---- contrast: texts keep the colours the game gives them; the box behind
// them gets a colour on which they read ------------------------------------

const NAMED = { red: "#ff0000", green: "#008000", lime: "#00ff00", blue: "#0000ff", yellow: "#ffff00",
  white: "#ffffff", black: "#000000", orange: "#ffa500", grey: "#808080", gray: "#808080", cyan: "#00ffff",
  magenta: "#ff00ff", purple: "#800080", brown: "#a52a2a", pink: "#ffc0cb", gold: "#ffd700" };
const PAGE = hexRgb("#17351f");  // the page behind every screen

function luminance(c) {
  const f = (v) => (v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4);
  return 0.2126 * f(c[0]) + 0.7152 * f(c[1]) + 0.0722 * f(c[2]);
}
function contrast(a, b) {
  const x = luminance(a), y = luminance(b);
  return (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05);
}

// The colours a text shows: its own and those of its <color=..> tags.
function textColors(text) {
  const colors = [text.color.slice(0, 3)];
  for (const m of text.text.matchAll(/<color=([^>]*)>/g)) {
    const v = m[1].toLowerCase();
    if (/^#[0-9a-f]{6}([0-9a-f]{2})?$/.test(v)) colors.push(hexRgb(v.slice(0, 7)));
    else if (/^#[0-9a-f]{3}$/.test(v)) colors.push(hexRgb(v));
    else if (NAMED[v]) colors.push(hexRgb(NAMED[v]));
  }
  return colors;
}

// The box colour that a node paints behind its children, or null.
function panelOf(node, behind) {
  const image = node.image;
  // A modal always has a panel of its own: what lies below must not show through.
  const modal = node.layout && (node.layout.kind === "popup" || node.layout.kind === "dialog");
  if (modal && (!image || image.sprite || image.color[3] < 0.9)) return { color: [1, 0.99, 0.96], css: "#fffdf5" };
  if (!image || (node.children || []).length === 0 && !node.text && !node.button) return null;
  if (image.sprite) return image.sprite.startsWith("bg/") ? { sprite: image.sprite.slice(3) } : null;
  if (image.color[3] < 0.35) return null;
  return { color: mix(behind, image.color.slice(0, 3), image.color[3]), css: rgba(image.color) };
}

// The lowest contrast of the colours on a background.
function worst(colors, backgrounds) {
  let low = 99;
  for (const c of colors) for (const b of backgrounds) low = Math.min(low, contrast(c, b));
  return low;
}

// Colours a panel may take, nearest to its own first.
function candidates(base) {
  const out = [base];
  for (let t = 0.15; t <= 1.001; t += 0.15) out.push(mix(base, [1, 1, 1], t), mix(base, [0.06, 0.06, 0.06], t));
  return out;
}

function fitContrast() {
  if (rootId === null || !records.has(rootId)) return;
  // Each text is read on its nearest panel (the page's own colour at the top).
  const panels = [{ id: null, base: PAGE, texts: [] }];
  const walk = (id, panel, behind) => {
    const node = records.get(id);
    if (!node) return;
    const own = panelOf(node, behind);
    if (own) {
      panel = { id, sprite: own.sprite, base: own.color, css: own.css, texts: [] };
      panels.push(panel);
    }
    if (node.text && node.text.text.trim()) panel.texts.push({ id, colors: textColors(node.text) });
    const next = own ? (own.color || backgroundColors(own.sprite)[0]) : behind;
    for (const child of node.children || []) walk(child, panel, next);
  };
  walk(rootId, panels[0], PAGE);
  const chips = new Map();
  for (const panel of panels) {
    const colors = panel.texts.flatMap((t) => t.colors);
    let choice;
    if (panel.sprite) {
      const tones = ["light", "dark"].map((tone) => ({ tone, low: worst(colors, backgroundColors(panel.sprite, tone)) }));
      choice = tones[0].low >= 4.5 || tones[0].low >= tones[1].low ? tones[0] : tones[1];
      setStyle(elements.get(panel.id), "backgroundImage", backgroundCss(panel.sprite, choice.tone));
      choice.backs = backgroundColors(panel.sprite, choice.tone);
    } else {
      const options = colors.length ? candidates(panel.base) : [panel.base];
      choice = options.map((c) => ({ color: c, low: worst(colors, [c]) })).find((o) => o.low >= 4.5) ||
        options.map((c) => ({ color: c, low: worst(colors, [c]) })).sort((a, b) => b.low - a.low)[0];
      choice.backs = [choice.color];
      const el = panel.id === null ? document.body : elements.get(panel.id);
      setStyle(el, "backgroundColor", choice.color === panel.base && panel.css ? panel.css : rgba([...choice.color, 1]));
    }
    // A text that still does not read gets a small plate of its own.
    for (const t of panel.texts) {
      if (worst(t.colors, choice.backs) >= 4.5) continue;
      const dark = worst(t.colors, [[0, 0, 0]]) >= worst(t.colors, [[1, 1, 1]]);
      chips.set(t.id, dark ? "#000" : "#fff");
    }
  }
  for (const [id, el] of elements) {
    const part = el.parts && el.parts.text;
    if (!part) continue;
    const chip = chips.get(id) || "";
    if (part.dataset.chip !== chip) {
      part.dataset.chip = chip;
      part.style.backgroundColor = chip;
      part.classList.toggle("chip", !!chip);
    }
    // A coloured part that does not read on its text's plate gets its own.
    if (chip) {
      const plate = hexRgb(chip === "#000" ? "#000000" : "#ffffff");
      for (const span of part.querySelectorAll("span[style*='color']")) {
        const m = /rgba?\((\d+), (\d+), (\d+)/.exec(getComputedStyle(span).color);
        if (!m) continue;
        const c = [m[1], m[2], m[3]].map((v) => v / 255);
        const own = contrast(c, plate) >= 4.5 ? "" : contrast(c, [0, 0, 0]) >= contrast(c, [1, 1, 1]) ? "#000" : "#fff";
        span.style.backgroundColor = own;
        span.classList.toggle("chip", !!own);
      }
    }
  }
}

function setStyle(el, key, value) {
  if (el && el.style[key] !== value) el.style[key] = value;
}

function show(ids) {
  for (const id of ids) if (records.has(id)) render(records.get(id));
  for (const id of [...elements.keys()]) if (!records.has(id)) elements.delete(id);
  const rootEl = rootId !== null && records.has(rootId) ? elements.get(rootId) : null;
  if (!rootEl) screen.replaceChildren();
  else if (screen.firstChild !== rootEl || screen.childNodes.length !== 1) screen.replaceChildren(rootEl);
  const modal = rootEl ? topmostModal() : null;
  document.getElementById("backdrop").hidden = !modal;
  holdModal(modal);
  fitContrast();
  showHead(head);
}

function showHead(view) {
  const loading = document.getElementById("loading");
  loading.hidden = !view.loading;
  document.body.classList.toggle("loading", !!view.loading);
  if (view.loading) {
    // A load held at 90% is built and waits for the player's start.
    const held = view.loading.progress >= 0.9;
    const pct = held ? 100 : Math.round(view.loading.progress * 100);
    document.getElementById("loading-bar").style.width = pct + "%";
    document.getElementById("loading-text").textContent = held ? "加载完毕" : `正在加载场景 ${pct}%`;
  }
  const volume = view.music && typeof view.music.BGMVolum === "number" ? view.music.BGMVolum : 0;
  document.getElementById("status-music").textContent = volume <= -80 ? "♪ 静音" : `♪ ${Math.round(volume)} dB`;
  const d = view.display || {};
  wantFullScreen = !!d.fullScreen;
  showSize();
  if (!wantFullScreen && document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(() => {});
  if (view.quit) {
    quit = true;
    message("游戏已退出", "可以关闭这个页面了。");
  }
}

// The corner badge tells the page's real size (the game's chosen resolution
// is a setting a browser page cannot take) and whether it is full screen.
function showSize() {
  document.getElementById("status-display").textContent =
    `${window.innerWidth}×${window.innerHeight} ${document.fullscreenElement ? "全屏" : "窗口"}`;
}
window.addEventListener("resize", () => { showSize(); show([...records.keys()]); });
document.addEventListener("fullscreenchange", showSize);

// Full screen needs a press of the user's own, so it follows the next one.
document.addEventListener("click", () => {
  if (wantFullScreen && !document.fullscreenElement && document.documentElement.requestFullscreen)
    document.documentElement.requestFullscreen().catch(() => {});
}, true);

function message(title, text) {
  document.getElementById("message-title").textContent = title;
  document.getElementById("message-text").textContent = text;
  document.getElementById("message").hidden = false;
}

let toastTimer = 0;
function toast(text) {
  const t = document.getElementById("toast");
  t.textContent = text;
  t.hidden = false;
  clearTimeout(toastTimer);
  toastTimer = setTimeout(() => { t.hidden = true; }, 2500);
}

async function send(node, kind, value) {
  if (quit) return;
  try {
    const res = await fetch(apiUrl("/api/event"), {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify({ node, kind, value }),
    });
    if (wake) wake();
    const body = await res.json().catch(() => ({}));
    if (res.ok && kind === "press" && body.changed === false) answerUnchanged(node);
    // The control shows what the game made of the event (a refused name is
    // emptied) once the event's view is in; a refused event, the game's value now.
    if (kind !== "press" && kind !== "toggle") {
      controlSync.set(node, res.ok && typeof body.version === "number" ? body.version : version);
      syncControls();
    }
    if (!res.ok && (res.status !== 409 || !/hidden/.test(body.error || "")))
      toast(`操作未被接受（${res.status}）：${body.error || ""}`);
  } catch (e) {
    lost();
  }
}

// Inputs, drop-downs and sliders an event was sent from: node id -> the view
// version that holds the event's outcome. Their shown value is the player's
// while they have the focus, and the game's once that view is in, even where
// the game's value did not change (an emptied input emptied again).
const controlSync = new Map();
function syncControls() {
  for (const [id, at] of controlSync) {
    if (version < at) continue;
    controlSync.delete(id);
    const el = elements.get(id), record = records.get(id);
    const control = el && el.parts && el.parts.control;
    if (!control || !record || document.activeElement === control) continue;
    if (record.input) control.value = record.input.text;
    else if (record.dropdown) control.value = String(record.dropdown.value);
    else if (record.slider && control.type === "range") control.value = record.slider.value;
  }
}

// A press that changed nothing on the screen still answers: the pressed
// button is marked as the chosen one of its row (a save slot, say) and
// pulses once.
function answerUnchanged(id) {
  const el = elements.get(id);
  if (!el) return;
  for (const sibling of el.parentElement ? el.parentElement.children : []) {
    if (sibling === el || !sibling.classList.contains("chosen")) continue;
    sibling.classList.remove("chosen");
    sibling.removeAttribute("aria-pressed");
  }
  el.classList.add("chosen");
  el.setAttribute("aria-pressed", "true");
  el.classList.remove("pulse");
  void el.offsetWidth;  // restarts the animation
  el.classList.add("pulse");
}

function lost() {
  if (!quit) message("与游戏的连接已断开", "正在重新连接……如果游戏已经关闭，请重新启动它。");
}

// Between two answers the page waits a little, so that a screen that moves
// every frame (a ticker) costs a few views a second; the player's own input
// cuts the wait short.
const POLL_GAP_MS = 100;
let wake = null;
function pause(ms) {
  return new Promise((resolve) => {
    const timer = setTimeout(resolve, ms);
    wake = () => { clearTimeout(timer); resolve(); };
  }).finally(() => { wake = null; });
}

async function poll() {
  let failures = 0;
  while (!quit) {
    const asked = performance.now();
    try {
      const res = await fetch(apiUrl(`/api/view?since=${version}`), { cache: "no-store" });
      if (!res.ok) throw new Error("status " + res.status);
      const body = await res.json();
      if (failures > 0) document.getElementById("message").hidden = true;
      failures = 0;
      if (typeof body.version === "number" && (body.view || body.since === version)) {
        // A lower version is a new run of the program: its node ids start again.
        if (body.version < version) { elements.clear(); screen.replaceChildren(); }
        if (body.version !== version) show(takeView(body));
        version = body.version;
        document.body.dataset.version = String(version);
        syncControls();
      }
    } catch (e) {
      failures += 1;
      if (failures >= 2) lost();
      await new Promise((r) => setTimeout(r, Math.min(3000, 300 * failures)));
      continue;
    }
    const left = POLL_GAP_MS - (performance.now() - asked);
    if (left > 0) await pause(left);
  }
}

poll();
