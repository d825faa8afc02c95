// SPDX-License-Identifier: GPL-3.0-or-later
// Why the calculation could not be loaded, in words a pupil can pass on to a
// teacher, with what the teacher can do about it. Only the page needs these:
// the desktop program has its calculation built in.

// How a load failed: `reason` is one of the keys of `reasons` below; `file` is
// the file's name on the host, `detail` the HTTP status, the type the host
// gave, or an unexpected error's message.
export class LoadFailure extends Error {
  constructor(reason, file = "", detail = "") {
    super(`the calculation did not load: ${reason} ${file} ${detail}`.trim());
    this.reason = reason;
    this.file = file;
    this.detail = detail;
  }
}

// The file's name as the teacher copied it, without its folder or version.
export const fileName = (address) => new URL(address).pathname.split("/").pop();

const copyAgain = "Le professeur peut copier de nouveau sur le site tous les fichiers de l'édition web, "
  + "puis ouvrir la page et appuyer sur VALIDER pour vérifier.";
const retry = "Appuyez de nouveau sur le bouton pour réessayer : ce que vous avez tapé est conservé.";

// Each reason: what happened, what the teacher can do, and whether pressing
// again may help (nothing a press does changes a host's policy or a browser).
const reasons = {
  network: ({ file }) => [
    `le fichier ${file} n'a pas pu être téléchargé : le réseau ne répond pas.`,
    "Vérifiez la connexion au réseau.", true],
  status: ({ file, detail }) => detail === 404
    ? [`le fichier ${file} est absent du site (erreur HTTP 404).`, copyAgain, true]
    : [`le site a répondu par l'erreur HTTP ${detail} pour le fichier ${file}.`,
      "Le professeur peut signaler cette erreur à l'hébergeur du site.", true],
  type: ({ file, detail }) => [
    `le site envoie à la place du fichier ${file} un contenu de type « ${detail} », et non du JavaScript.`,
    `${copyAgain} Si l'erreur reste, l'hébergeur doit servir les fichiers .js comme du JavaScript (text/javascript).`,
    true],
  damaged: ({ file }) => [`le fichier ${file} reçu du site est incomplet ou n'est pas le bon.`, copyAgain, true],
  policy: () => [
    "l'hébergeur du site interdit WebAssembly, dont le calcul a besoin "
      + "(sa règle Content-Security-Policy n'autorise pas 'wasm-unsafe-eval').",
    "Le professeur peut demander à l'hébergeur d'ajouter 'wasm-unsafe-eval' à la directive script-src de cette règle, "
      + "ou mettre le site sur un autre hébergement.", false],
  unsupported: () => [
    "ce navigateur ne sait pas exécuter WebAssembly, dont le calcul a besoin.",
    "Ouvrez la page dans un navigateur plus récent, ou demandez au professeur de faire mettre à jour celui-ci.",
    false],
  unexpected: ({ detail }) => [
    `une erreur inattendue s'est produite (${detail}).`,
    "Le professeur peut essayer un autre navigateur, ou copier de nouveau les fichiers de l'édition web sur le site.",
    true],
};

// The box's text for `failure`, a LoadFailure.
export function loadFailureText(failure) {
  const [what, remedy, pressAgain] = reasons[failure.reason](failure);
  return [`Le calcul n'a pas pu être chargé : ${what}`, remedy, ...(pressAgain ? [retry] : [])].join("\n");
}
