"""What every data-authoring script does with the files it makes: writes them, or with --check
writes nothing and exits 1 when a checked-in file differs from what the script would write (or,
given the folder the script owns, when that folder holds a file the script would not write).
CTest runs each script with --check."""
import os
import sys

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))


def _shown(path):
    return os.path.relpath(path, REPO).replace(os.sep, "/")


def _matches(path, text):
    try:
        with open(path, encoding="utf-8", newline="") as f:
            return f.read() == text
    except OSError:
        return False


def main(args, script, root, files, advice=None, owned_folder=None):
    """`files()` gives (path under `root`, text) pairs; `advice`, if any, is said after a drift;
    `owned_folder` (under `root`) is the folder whose every file the script writes."""
    if args not in ([], ["--check"]):
        print("usage: %s [--check]" % script, file=sys.stderr)
        return 2
    written = list(files())
    if args == ["--check"]:
        drifted = ["%s differs from what tools/%s writes" % (_shown(os.path.join(root, relative)), script)
                   for relative, text in written if not _matches(os.path.join(root, relative), text)]
        if owned_folder is not None:
            ours = {os.path.normpath(os.path.join(root, relative)) for relative, _ in written}
            folder = os.path.join(root, owned_folder)
            for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
                if os.path.normpath(os.path.join(folder, name)) not in ours:
                    drifted.append("%s is not written by tools/%s" % (_shown(os.path.join(folder, name)), script))
        for line in drifted:
            print(line, file=sys.stderr)
        if drifted and advice:
            print(advice, file=sys.stderr)
        return 1 if drifted else 0
    for relative, text in written:
        path = os.path.join(root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(text)
    return 0
