"""Installed once, the page opens and calculates with the server gone."""

import unittest
import urllib.error
import urllib.request

from selenium.webdriver.common.by import By

from zubweb import SITE, Browser, StaticServer, open_page, wait_for


class Offline(unittest.TestCase):
    def setUp(self):
        if not (SITE / "index.html").is_file():
            raise unittest.SkipTest(f"no site at {SITE}")
        # Nothing goes into the browser's HTTP cache: after the server stops, only the service
        # worker can answer.
        self.server = StaticServer(no_store=True)
        self.addCleanup(self.server.stop)
        self.browser = Browser()
        self.addCleanup(self.browser.quit)
        self.driver = self.browser.driver

    def test_reload_with_the_server_stopped(self):
        d = self.driver
        url = self.server.url
        open_page(d, url)
        self.assertTrue(d.execute_script("return 'serviceWorker' in navigator"))
        wait_for(d, lambda d: d.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.serviceWorker.ready.then(r => done(r.active.state === 'activated'),"
            " () => done(false));"), "the service worker to be installed and active")

        self.server.stop()
        with self.assertRaises(urllib.error.URLError):
            urllib.request.urlopen(url, timeout=5)

        d.refresh()
        wait_for(d, lambda d: d.execute_script(
            "return document.documentElement.dataset.zub") == "ready", "the page to open offline")
        d.find_element(By.CSS_SELECTOR, '[data-control="Command1"]').click()
        field = d.find_element(By.CSS_SELECTOR, '[data-control="Text2"]')
        wait_for(d, lambda d: field.get_attribute("value") == "228.73", "Command1 to calculate")
        # Where the browser routes requests itself, the page and the module came from the copy
        # without the service worker's script (a pattern that matched nothing would leave them
        # to the script, slower but still offline).
        sources = d.execute_script(
            "const n = performance.getEntriesByType('navigation')[0];"
            "const w = performance.getEntriesByType('resource')"
            ".find(e => new URL(e.name).pathname.endsWith('/zub.wasm'));"
            "return 'workerMatchedSourceType' in n ?"
            " [n.workerMatchedSourceType, w && w.workerMatchedSourceType] : null;")
        if sources is not None:
            self.assertEqual(sources, ["cache", "cache"])
        # The artwork on show came from the cache too.
        self.assertEqual(d.execute_script(
            "return [...document.images].filter(i => i.checkVisibility())"
            ".filter(i => !(i.complete && i.naturalWidth > 0)).map(i => i.src)"), [])

    def test_the_site_is_installable(self):
        d = self.driver
        open_page(d, self.server.url)
        manifest = d.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "const link = document.querySelector('link[rel=manifest]');"
            "fetch(link.href).then(r => r.json()).then(done, e => done(String(e)));")
        self.assertEqual(manifest.get("display"), "standalone")
        for key in ("name", "short_name", "theme_color", "start_url"):
            self.assertTrue(manifest.get(key), key)
        sizes = {icon.get("sizes") for icon in manifest.get("icons", [])
                 if icon.get("type") == "image/png"}
        self.assertLessEqual({"192x192", "512x512"}, sizes)


if __name__ == "__main__":
    unittest.main()
