#!/usr/bin/python3
"""Assembles the page's folder: its page, with its style sheet, boot script and fonts (cut to the
characters the page shows) within it and what they take from the table put in (the page its picture of
a fresh board), a manifest in each language, the icons and the case art as PNG, and the service worker
with the list of every file and a version made from their contents."""
import argparse
import base64
import gzip
import hashlib
import html
import io
import json
import pathlib
import re
import shutil
import struct
import sys
import zlib

from fontTools import subset, ttLib

LIBERATION = pathlib.Path('/usr/share/fonts/truetype/liberation2')
DEJAVU = pathlib.Path('/usr/share/fonts/truetype/dejavu')
# The module's files, which its linker puts into a folder of their own.
MODULE = ['valimbo.js', 'valimbo.wasm']
# The page's fonts, which it carries within it so that no text waits for a download: the face numbers'
# (which the table places by its metrics, FACE_METRICS, checked here) and the texts'.
FACE = LIBERATION / 'LiberationSans-Bold.ttf'
FONTS = [  # (the page's name for it, source, characters file)
    ('FACE_FONT', FACE, 'face.txt'),
    ('MONO_FONT', LIBERATION / 'LiberationMono-Regular.ttf', 'mono.txt'),
    ('MONO_BOLD_FONT', LIBERATION / 'LiberationMono-Bold.ttf', 'mono.txt'),
    ('SANS_FONT', DEJAVU / 'DejaVuSans.ttf', 'sans.txt'),
    ('SANS_BOLD_FONT', DEJAVU / 'DejaVuSans-Bold.ttf', 'sans.txt'),
]


def cut_font(source, characters):
    """The font's WOFF2 with only these characters, in memory (both pages' folders are made at once)."""
    options = subset.Options()
    options.flavor = 'woff2'
    options.layout_features = ['kern']
    options.name_IDs = [1, 2]
    options.hinting = False
    options.drop_tables += ['FFTM']  # FontForge's timestamps
    font = subset.load_font(str(source), options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters)
    subsetter.subset(font)
    output = io.BytesIO()
    subset.save_font(font, output, options)
    return output.getvalue()


def check_face_metrics(metrics):
    """The table's metrics of the face font are the font's own: every digit's advance, its ascent and
    descent in its units per em."""
    font = ttLib.TTFont(str(FACE))
    cmap = font.getBestCmap()
    found = {'unitsPerEm': font['head'].unitsPerEm, 'ascent': font['hhea'].ascent, 'descent': -font['hhea'].descent}
    advances = {font['hmtx'][cmap[ord(digit)]][0] for digit in '0123456789'}
    found['digitAdvance'] = advances.pop() if len(advances) == 1 else sorted(advances)
    if found != metrics:
        sys.exit(f'make_site: the table gives the face font {metrics}, but {FACE} has {found}')


def from_table(source, facts, quote=lambda text: text, raw=None):
    """The file's text with each @NAME@ replaced by the table's fact of that name (web_assets' page.json),
    quoted as the file's kind asks, or as it is where raw gives it (markup)."""
    def fact(match):
        if raw and match.group(1) in raw:
            return raw[match.group(1)]
        if not isinstance(facts.get(match.group(1)), str):
            sys.exit(f'make_site: {source} asks for @{match.group(1)}@, which the table does not give')
        return quote(facts[match.group(1)])
    return re.sub(r'@([A-Z_]+)@', fact, source.read_text(encoding='utf-8'))


def png(rgba, width, height):
    if len(rgba) != width * height * 4:
        sys.exit(f'make_site: {len(rgba)} bytes of RGBA are no picture of {width} x {height}')

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    rows = b''.join(b'\0' + rgba[y * width * 4:(y + 1) * width * 4] for y in range(height))
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))


def without_style_attributes(markup):
    """The markup with each style attribute made a class of its own, and the rules of those classes: a
    strict security policy lets the page's own style sheet style it, never an attribute in the markup.
    The rules' selector weighs more than any other of the page on those elements, as the attributes did."""
    classes = {}

    def element(match):
        attributes, style = match.group(1) + match.group(3), html.unescape(match.group(2))
        if re.search(r'[{}<>]', style):
            sys.exit(f'make_site: a style of the page\'s markup is no declaration list: {style}')
        name = classes.setdefault(style, f'vs{len(classes)}')
        kinds = re.search(r' class="([^"]*)"', attributes)
        if kinds:
            return '<' + attributes.replace(kinds.group(0), f' class="{kinds.group(1)} {name}"', 1) + '>'
        return f'<{attributes} class="{name}">'
    markup = re.sub(r'<([a-z]+\b[^<>]*?) style="([^"]*)"([^<>]*)>', element, markup)
    if re.search(r'\sstyle=', markup):
        sys.exit('make_site: a style attribute of the page\'s markup was left')
    return markup, ''.join(f'#preview .{name} {{ {style} }}\n' for style, name in classes.items())


def hashed_name(name, contents):
    """The name a file of the site is served under: its contents' hash within it, so that a browser may keep
    it as long as it likes (a changed file is another name) and the service worker takes what the page has
    just loaded from the browser's cache."""
    stem, dot, suffix = name.rpartition('.')
    return f'{stem}.{hashlib.sha256(contents).hexdigest()[:12]}.{suffix}'


def renamed(text, names):
    """The text with every file name it mentions (as a whole name) changed as names says."""
    pattern = re.compile(r'(?<![\w.-])(' + '|'.join(map(re.escape, names)) + r')(?![\w.-])')
    return pattern.sub(lambda match: names[match.group(1)], text)


def security_policy(page):
    """The page's Content-Security-Policy: its own inline scripts and style sheets by their hashes, its other
    files from its own origin, WebAssembly compiled, nothing else."""
    def hashes(tag):
        found = [text for attributes, text in re.findall(rf'<{tag}\b([^>]*)>(.*?)</{tag}>', page, re.S)
                 if not re.search(r'\ssrc=', attributes)]
        return ' '.join("'sha256-{}'".format(base64.b64encode(hashlib.sha256(text.encode()).digest()).decode())
                        for text in found)
    return ('; '.join([
        "default-src 'none'",
        f"script-src 'self' 'wasm-unsafe-eval' {hashes('script')}",
        f"style-src {hashes('style')}",
        "img-src 'self'",
        "connect-src 'self'",
        "manifest-src 'self'",
        "worker-src 'self'",
        "object-src 'none'",
        "base-uri 'none'",
        "form-action 'none'",
    ]))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--site', required=True, type=pathlib.Path)
    parser.add_argument('--module', required=True, type=pathlib.Path, help="the linker's folder of the module")
    parser.add_argument('--assets', required=True, type=pathlib.Path, help="web_assets' output")
    parser.add_argument('--sw', required=True, type=pathlib.Path, help='the service worker template')
    parser.add_argument('--kept', required=True, type=pathlib.Path,
                        help="the words of the page's storage, as C++ has them (page_contract.py --facts)")
    parser.add_argument('files', nargs='*', type=pathlib.Path,
                        help="files copied into the site as they are, but the table's facts put into .html and "
                             ".webmanifest (X.webmanifest.in gives X.LANG.webmanifest for each language), and "
                             "valimbo.css and boot.js, with the table's facts, into the page")
    args = parser.parse_args()
    site = args.site
    site.mkdir(parents=True, exist_ok=True)
    made = {}  # the site's files by their plain names, their contents

    def write(name, contents):
        made[name] = contents.encode('utf-8') if isinstance(contents, str) else contents
    facts = json.loads((args.assets / 'page.json').read_text(encoding='utf-8'))
    # The page before its script runs, and its manifest's first link, speak the game's own language (the
    # first one); the script then names the page's language and links the manifest in it.
    languages = facts['LANGUAGES']
    check_face_metrics(facts['FACE_METRICS'])
    for _, source, _ in FONTS:
        if not source.exists():
            sys.exit(f'make_site: {source} is missing (Debian packages fonts-liberation2, fonts-dejavu-core)')
    fonts = {}
    for name, source, characters in FONTS:
        cut = cut_font(source, (args.assets / characters).read_text(encoding='utf-8'))
        fonts[name] = base64.b64encode(cut).decode('ascii')
    own = facts | next(iter(languages.values())) | {
        'LYING_SIZE': '{}px {}px'.format(*facts['CASE_SIZES']['lying']),
        'STANDING_SIZE': '{}px {}px'.format(*facts['CASE_SIZES']['standing'])}
    # The page's markup, and what its scripts take as it is. The style sheet and the boot script are
    # within the page, made first: its first frame waits for no request, and they follow the build as
    # the page does. The policy is the page's last fact, made from the page itself.
    within = {'valimbo.css': ('STYLE', '</style'), 'boot.js': ('BOOT', '</script')}
    preview, preview_style = without_style_attributes((args.assets / 'preview.html').read_text(encoding='utf-8'))
    markup = fonts | {'PREVIEW': preview, 'PAGE_WORDS': facts['PAGE_WORDS'], 'LAYOUT_CHOICE': facts['LAYOUT_CHOICE'],
                      'CSP': '@CSP@'}
    # The start-up script reads the storage as C++ keeps it: its words, as JavaScript strings.
    kept = json.loads(args.kept.read_text(encoding='utf-8'))
    markup |= {name: json.dumps(text) for name, text in kept.items()}
    if any('</' in markup[name] for name in ('PAGE_WORDS', 'LAYOUT_CHOICE', *kept)):
        sys.exit("make_site: the page's script would end inside the table's words")
    for name in args.files:
        if name.name in within:
            fact, end = within[name.name]
            markup[fact] = from_table(name, own)
            if end in markup[fact].lower():
                sys.exit(f'make_site: {name.name} would end early within the page')
    if set(fact for fact, _ in within.values()) - markup.keys():
        sys.exit('make_site: the page takes valimbo.css and boot.js within it, and one is not given')
    markup['STYLE'] += preview_style
    for name in args.files:
        made_name = pathlib.Path(name.name.removesuffix('.in'))  # a template gives the file of its name
        if name.name in within:
            continue
        if made_name.suffix == '.html':
            write(made_name.name, from_table(name, own, html.escape, markup))
        elif made_name.suffix == '.webmanifest':
            for language in languages.values():
                write(f'{made_name.stem}.{language["LANG"]}{made_name.suffix}',
                      from_table(name, facts | language, lambda text: json.dumps(text, ensure_ascii=False)[1:-1]))
        else:
            write(name.name, name.read_bytes())
    for name, side in (('icon-192', 192), ('icon-512', 512), ('icon-maskable-512', 512)):
        write(f'{name}.png', png((args.assets / f'{name}.rgba').read_bytes(), side, side))
    for kind, (width, height) in facts['CASE_SIZES'].items():
        for scale in (1, 2, 3):
            name = f'case-{kind}-{scale}'
            write(f'{name}.png', png((args.assets / f'{name}.rgba').read_bytes(), width * scale, height * scale))
    for name in MODULE:
        if not (args.module / name).is_file():
            sys.exit(f'make_site: {args.module} has no {name}')
        write(name, (args.module / name).read_bytes())
    if 'index.html' not in made:
        sys.exit('make_site: the site has no index.html')

    # Every file under a name of its contents but the page, its manifests (whose addresses are the
    # page's and its script's to name) and the worker. A file's name is known before the files that name
    # it are: the pictures and the WebAssembly, then the module's script, then what is left.
    names = {}
    fixed = ['index.html'] + [name for name in made if name.endswith('.webmanifest')]
    for name in sorted(made, key=lambda name: (name in fixed, name == 'valimbo.js')):
        contents = made[name]
        if names and name.endswith(('.js', '.html', '.webmanifest')):
            contents = made[name] = renamed(contents.decode('utf-8'), names).encode('utf-8')
        if name not in fixed:
            names[name] = hashed_name(name, contents)
    page = made['index.html'].decode('utf-8')
    if page.count('@CSP@') != 1 or page.index('@CSP@') > page.index('<script'):
        sys.exit('make_site: the page names its security policy once, before its first script')
    made['index.html'] = page.replace('@CSP@', html.escape(security_policy(page), quote=False)).encode('utf-8')

    served = {names.get(name, name): contents for name, contents in made.items()}
    for name, contents in served.items():
        if not (site / name).is_file() or (site / name).read_bytes() != contents:
            (site / name).write_bytes(contents)
    # What an earlier build left and this one no longer makes (a file since taken into the page, or one
    # of another content) goes, so that the worker neither lists it nor serves it.
    for path in site.iterdir():
        if path.name not in served and path.name != 'sw.js':
            if path.is_dir():
                shutil.rmtree(path)
            else:
                path.unlink()
    files = sorted(served)
    version = hashlib.sha256()
    for name in files:
        version.update(name.encode() + b'\0' + served[name])
    worker = args.sw.read_text(encoding='utf-8')
    for fact, value in (('VERSION', version.hexdigest()[:16]), ('HASHED', json.dumps(sorted(names.values()))),
                        ('NAMED', json.dumps(fixed))):
        if worker.count(f'@{fact}@') != 1:
            sys.exit(f'make_site: the worker names @{fact}@ other than once')
        worker = worker.replace(f'@{fact}@', value)
    (site / 'sw.js').write_text(worker, encoding='utf-8')
    # The first visit loads every file (the service worker caches them all): its size as served gzipped.
    loaded = sum(len(gzip.compress(served[name], 9)) for name in files) + len(gzip.compress(worker.encode(), 9))
    print(f'{site}: {len(files) + 1} files, {loaded / 1024:.1f} KiB gzipped')


if __name__ == '__main__':
    main()
