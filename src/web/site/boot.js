// Before the game starts: the service worker that keeps the page playable offline.
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  addEventListener('load', function() {
    navigator.serviceWorker.register('sw.js').catch(function() {});
  });
}
