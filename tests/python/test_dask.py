"""gearcap.dask.study on a LocalCluster of two worker processes: the same DataFrame as gearcap.study,
rows in variant order whatever the parts, and a worker's refusal raised as gearcap's exception."""

import distributed
import pandas
import pytest

import gearcap
import gearcap.dask

VARY = {"z1": range(17, 31), "mn": [0.01, 3, 4, 5], "x1": [0, 0.25]}
REQUIRE = {"SF": 1.4, "SH": 1.0}


@pytest.fixture(scope="module")
def client():
    """One cluster for the file: starting one costs about a second."""
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=":0",
                                  silence_logs=40) as cluster, distributed.Client(cluster) as client:
        yield client


@pytest.mark.parametrize("parts", [None, 1, 3, 7])
def test_the_cluster_gives_the_table_of_the_local_study(client, parts):
    pair = gearcap.Pair(Tjm=3000, Beta=10)
    local = gearcap.study(pair, VARY, require=REQUIRE)
    spread = gearcap.dask.study(pair, VARY, require=REQUIRE, client=client, parts=parts)
    pandas.testing.assert_frame_equal(spread, local)
    assert spread["variant"].tolist() == list(range(1, len(local) + 1))


def test_the_default_client_is_the_sessions(client):
    pair = gearcap.Pair()
    pandas.testing.assert_frame_equal(gearcap.dask.study(pair, {"z1": [18, 19]}), gearcap.study(pair, {"z1": [18, 19]}))


def test_a_refusal_on_a_worker_is_raised_here(client):
    with pytest.raises(gearcap.InputError, match='no input field has the symbol "zz"'):
        gearcap.dask.study(gearcap.Pair(), {"zz": [1, 2]}, client=client)
