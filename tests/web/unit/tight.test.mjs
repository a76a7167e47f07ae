// The site's stylesheet and page written tight (web/tools/tight.mjs): what
// goes, and the whitespace, strings and raw text that must stay.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { tightCss, tightHtml } from '../../../web/tools/tight.mjs';

test('a stylesheet loses its comments and needless whitespace, and keeps every blank that means something', () => {
  const cases = [
    ['/* a comment */\n#a {\n  color: red;\n  margin: 0 auto;\n}\n', '#a{color:red;margin:0 auto}'],
    // A blank between selectors' parts is a descendant; before a colon, any element's pseudo-class.
    ['#keybar [data-key="Escape"] { x: 1 }', '#keybar [data-key="Escape"]{x:1}'],
    ['a :focus, a:focus, #b > div { x: 1 }', 'a :focus,a:focus,#b>div{x:1}'],
    ['#a:not(.b) c { x: 1 }', '#a:not(.b) c{x:1}'],
    // Values: calc's + and - need their blanks, lists of lengths and strings keep theirs.
    ['#a { width: calc( (100vw - 2px) / 2 + 8px ); }', '#a{width:calc((100vw - 2px) / 2 + 8px)}'],
    ['#a { grid-template-areas:\n    "a  b /* no comment */"\n    \'c d\'; }', '#a{grid-template-areas:"a  b /* no comment */" \'c d\'}'],
    ['#a { background: url( data:image/png;base64,AB/*C*/ ) ; color: red !important }',
      '#a{background:url( data:image/png;base64,AB/*C*/ );color:red!important}'],
    ['@media screen and (max-aspect-ratio: 16/10) { #a { x: 1 } }', '@media screen and (max-aspect-ratio:16/10){#a{x:1}}'],
    ['#a { content: "\\"}" }', '#a{content:"\\"}"}'],
  ];
  for (const [css, tight] of cases) assert.equal(tightCss(css), tight, css);
});

test('a page loses its comments and the whitespace no line of text holds; inline neighbours keep one blank', () => {
  const cases = [
    ['<!doctype html>\n<html>\n<head>\n<!-- a comment -->\n<title>T</title>\n</head>\n</html>\n',
      '<!doctype html><html><head><title>T</title></head></html>'],
    // Between inline elements, on one line or two, whitespace shows as a space.
    ['<div id="notice">\n  <span>a</span> <a>b</a>\n  <button>c</button>\n</div>',
      '<div id="notice"><span>a</span> <a>b</a> <button>c</button></div>'],
    ['<p>Every   key\n  goes <b>to</b>  it.</p>\n<p>x</p>', '<p>Every key goes <b>to</b> it.</p><p>x</p>'],
    // What a script, a style, a textarea or a pre holds stays as it is; so does a quoted ">".
    ['<script>\n  if (a < b) x("<!-- -->");\n</script>\n<pre>  two\n  lines </pre>',
      '<script>\n  if (a < b) x("<!-- -->");\n</script><pre>  two\n  lines </pre>'],
    ['<meta content="a > b">\n<textarea>\n typed </textarea>', '<meta content="a > b"><textarea>\n typed </textarea>'],
  ];
  for (const [html, tight] of cases) assert.equal(tightHtml(html), tight, html);
});
