// A sentence in the page's notice, below the screen, until the player's
// next key or click; the notice's buttons and link are put away meanwhile.
export function tellUntilInput(text) {
  const notice = document.getElementById('notice');
  for (const id of ['again', 'retry', 'notice-link']) document.getElementById(id).hidden = true;
  document.getElementById('notice-text').textContent = text;
  notice.hidden = false;
  const away = () => {
    notice.hidden = true;
    window.removeEventListener('keydown', away, true);
    window.removeEventListener('pointerdown', away, true);
  };
  window.addEventListener('keydown', away, true);
  window.addEventListener('pointerdown', away, true);
}
