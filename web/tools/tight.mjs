// The site's stylesheet and page written tight, for the bytes a first visit
// costs: comments and the whitespace that means nothing taken out, all else
// as written. Both keep what whitespace means where it means something.

// A stylesheet: comments out; strings and url(...) as they are; a run of
// whitespace gone next to the punctuation that needs none around it
// ({ } ; , > and after : or (), else one blank, since a blank between two
// words of a selector (a descendant) or of a value (calc's + and -, a list
// of lengths) means something; the last ; of a block left out.
export function tightCss(css) {
  const out = [];
  const pieces = /\/\*[\s\S]*?\*\/|"(?:[^"\\\n]|\\[\s\S])*"|'(?:[^'\\\n]|\\[\s\S])*'|url\(\s*[^"'\s)]*\s*\)|\s+|[\s\S]/gi;
  let blank = false;
  for (const [piece] of css.matchAll(pieces)) {
    if (piece.startsWith('/*')) continue;
    if (/^\s/.test(piece)) {
      blank = true;
      continue;
    }
    const last = out.length ? out[out.length - 1] : '';
    if (piece === '}' && last === ';') out.pop();
    if (blank && out.length && !/[{};,>:(]$/.test(out[out.length - 1]) && !/^[{};,>)!]/.test(piece)) out.push(' ');
    blank = false;
    out.push(piece);
  }
  return out.join('');
}

// Elements that never stand in a line of text: whitespace next to one of
// their tags is never shown (it leads or trails a line, or lies between
// boxes). The doctype counts as one.
const BLOCKS = new Set(['!', 'html', 'head', 'body', 'meta', 'title', 'link', 'script', 'style', 'main', 'nav', 'div',
  'p', 'noscript', 'header', 'footer', 'section', 'ul', 'ol', 'li', 'h1', 'h2', 'h3', 'form', 'table', 'tr', 'td']);
const RAW = new Set(['script', 'style', 'textarea', 'pre']);

// A page: comments out, the contents of script, style, textarea and pre as
// they are; a run of whitespace in a text one blank, and gone where it
// touches a block's tag (between two inline elements, as the notice's
// text, link and buttons, it shows as a space, and stays one).
export function tightHtml(html) {
  const pieces = /<!--[\s\S]*?-->|<(\/?)([a-zA-Z][\w-]*|!)(?:[^>"']|"[^"]*"|'[^']*')*>|[^<]+|</g;
  const tokens = [];  // { tag } for a tag, { text } for a text, { as } for what stays as it is
  let raw = null;
  for (const [piece, closing, name] of html.matchAll(pieces)) {
    const tag = name?.toLowerCase();
    if (raw && !(tag === raw && closing)) {
      tokens.push({ as: piece });
    } else if (piece.startsWith('<!--')) {
      // left out; the text around it joins
    } else if (tag) {
      tokens.push({ tag, as: piece });
      raw = RAW.has(tag) && !closing ? tag : null;
    } else if (tokens.length && tokens[tokens.length - 1].text !== undefined) {
      tokens[tokens.length - 1].text += piece;
    } else {
      tokens.push({ text: piece });
    }
  }
  const block = (t) => !t || (t.tag !== undefined && BLOCKS.has(t.tag));
  return tokens.map((t, i) => {
    if (t.text === undefined) return t.as;
    let text = t.text.replace(/\s+/g, ' ');
    if (block(tokens[i - 1])) text = text.trimStart();
    if (block(tokens[i + 1])) text = text.trimEnd();
    return text;
  }).join('');
}
