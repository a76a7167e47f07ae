// The program's description of the screen it shows (the windows open with
// their lines, the active one, what has the focus, row 25's message, what was
// just heard and the lines said outside every window), as it hands it over
// with the frames it describes: the latest, and everything heard and said
// since a listener last took it.

const NONE = Object.freeze({ windows: [], active: null, focus: { kind: 'none' }, status: '', heard: [], said: [] });

const state = { latest: NONE, heard: [], said: [] };

// The description last handed over.
export const description = () => state.latest;

// Takes the description's JSON text; returns it parsed.
export function describedAs(json) {
  state.latest = JSON.parse(json);
  state.heard.push(...state.latest.heard);
  state.said.push(...(state.latest.said || []));
  return state.latest;
}

// Everything heard since the last call, in order.
export function takeHeard() {
  return state.heard.splice(0);
}

// Every line said since the last call, in order.
export function takeSaid() {
  return state.said.splice(0);
}
