#!/usr/bin/env python3
"""Packs a build's assets into a folder that any static web server can serve as a resource update."""
import argparse
import ctypes
import ctypes.util
import hashlib
import json
import os
import sys
import zlib
from pathlib import Path

BUILD_INFO = "Assets/GameMain/Configs/BuildInfo.json"
SCRIPT_FOLDER = "Assets/GameMain/HotFixDLL/"
RECORD = "Version.json"
# A new record starts from these. Whatever the operator edits in it afterwards is kept by later packs.
NEW_RECORD = {
    "TestMode": False,
    "DebugMode": False,
    "EnableTapLogin": True,
    "EnableTapTapAntiAddiction": True,
    "EnableCDKey": True,
    "ForceGameUpdate": False,
    "InternalResourceVersion": 0,
    "UpdateTip": "",
    "ApplicationDownLoadUrl": "",
    "CommunityURL": "",
    "UserData": "",
    "MessageSet": {},
}


class SigningKey:
    """An Ed25519 key, kept in a file as the hexadecimal text of its 32-byte seed."""

    def __init__(self, file):
        seed = bytes.fromhex(file.read_text())
        if len(seed) != 32:
            raise ValueError(f"{file} holds no signing key")
        self.sodium = ctypes.CDLL(ctypes.util.find_library("sodium"))
        self.sodium.sodium_init()
        self.public, self.secret = ctypes.create_string_buffer(32), ctypes.create_string_buffer(64)
        self.sodium.crypto_sign_seed_keypair(self.public, self.secret, seed)

    @classmethod
    def create(cls, file):
        with os.fdopen(os.open(file, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600), "w") as out:
            out.write(os.urandom(32).hex() + "\n")
        return cls(file)

    def sign(self, content):
        signature = ctypes.create_string_buffer(64)
        self.sodium.crypto_sign_detached(signature, None, content, ctypes.c_ulonglong(len(content)), self.secret)
        return signature.raw


def hash_code(content):
    """CRC-32 as the signed 32-bit number that the record holds."""
    return ctypes.c_int32(zlib.crc32(content)).value


def read_assets(package, key, version):
    """The content of every asset by name, with a signature beside each file of the script module.

    The signature file is the resource version on a line of its own, then the signature of that line followed by the
    module, so that the game can refuse a module older than one it has run.
    """
    files = sorted(path for path in (package / "Assets").rglob("*") if path.is_file())
    assets = {path.relative_to(package).as_posix(): path.read_bytes() for path in files}
    for name in [name for name in assets if name.startswith(SCRIPT_FOLDER) and name.endswith(".bytes")]:
        line = f"{version}\n".encode()
        assets[name + ".sig"] = line + key.sign(line + assets[name])
    return assets


def write_version(folder, version, assets):
    """Writes the compressed assets and their list, and answers what the record says about that list."""
    folder.mkdir(parents=True, exist_ok=True)
    listed = []
    for name, content in assets.items():
        digest, packed = hashlib.sha256(content).hexdigest(), zlib.compress(content)
        (folder / f"{digest}.dat").write_bytes(packed)
        listed.append({"Name": name, "Length": len(content), "Sha256": digest, "ZipLength": len(packed)})
    text = json.dumps({"InternalResourceVersion": version, "Resources": listed}).encode()
    packed = zlib.compress(text)
    (folder / "VersionList.dat").write_bytes(packed)
    return {
        "VersionListLength": len(text),
        "VersionListHashCode": hash_code(text),
        "VersionListZipLength": len(packed),
        "VersionListZipHashCode": hash_code(packed),
    }


def pack(arguments):
    record_file = arguments.out / RECORD
    record = NEW_RECORD | (json.loads(record_file.read_bytes()) if record_file.exists() else {})
    version = record["InternalResourceVersion"] + 1
    assets = read_assets(arguments.package, SigningKey(arguments.key), version)
    if BUILD_INFO not in assets:
        raise ValueError(f"{arguments.package} holds no {BUILD_INFO}")
    name = json.loads(assets[BUILD_INFO])["GameResourcesVersion"].replace(".", "_")
    record |= write_version(arguments.out / f"{name}_{version}" / "Android", version, assets)
    record |= {
        "InternalResourceVersion": version,
        "LatestGameVersion": arguments.game_version,
        "GameResourcesUpdateUrl": arguments.url.rstrip("/"),
    }
    # The record goes last and in one step, so the folder can be packed while it is being served.
    draft = record_file.with_suffix(".tmp")
    draft.write_text(json.dumps(record, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")
    draft.replace(record_file)
    print(f"Packed {len(assets)} assets as resource version {version}.")


def make_key(arguments):
    print(SigningKey.create(arguments.key).public.raw.hex())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    commands = parser.add_subparsers(required=True)
    command = commands.add_parser("key", help="make a signing key and print its public key")
    command.add_argument("key", type=Path, help="the file to create; keep it secret")
    command.set_defaults(run=make_key)
    command = commands.add_parser("pack", help="add the next resource version to a folder")
    command.add_argument("--package", type=Path, required=True, help="the folder that holds Assets, such as build")
    command.add_argument("--out", type=Path, required=True, help="the folder to serve")
    command.add_argument("--url", required=True, help="the address at which that folder is served")
    command.add_argument("--game-version", required=True, help="the latest version of the application, as a.b.c")
    command.add_argument("--key", type=Path, required=True, help="the signing key for the script module")
    command.set_defaults(run=pack)
    arguments = parser.parse_args()
    try:
        arguments.run(arguments)
    except (OSError, ValueError) as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
